// A reward that a popup offers to multiply by a watched ad. The plain reward is the player's from the moment of the
// offer, so that it reaches the disk with whatever paid for it; the choice then adds what its multiple lacks, once.
// Analytics hear of the gold and diamonds when the choice is made, as one grant of the amount chosen.
#pragma once

#include <optional>
#include <string>

#include "data/GameEnums.h"
#include "engine/base/Event.h"

class OfferedReward {
public:
    // Grants the plain reward now, unless `paysPlain` is false: then the choice of the ad grants the whole, as for a
    // fighter that has to be earned by an ad, and the plain choice grants nothing and need not complete it.
    OfferedReward(RewardType type, int amount, std::string location, bool paysPlain = true);
    OfferedReward(const OfferedReward&) = delete;
    OfferedReward& operator=(const OfferedReward&) = delete;

    // Completes the grant as `GameData::ClaimReward` (type, `chosen`, ...) would have made it, `chosen` being the
    // plain amount or its multiple: its popup, and then or at once `next`. Only the first choice counts.
    void Settle(int chosen, const std::string& reason, bool hasPopup, Action next);
    // The same without the popup: answers the amount it would show, none when it would show none.
    std::optional<int> Complete(int chosen, const std::string& reason);

    RewardType Type() const { return mType; }
    int Amount() const { return mAmount; }
    bool IsSettled() const { return mSettled; }

private:
    std::optional<int> CompletePaid(int chosen, const std::string& reason);

    RewardType mType;
    int mAmount;
    std::string mLocation;
    bool mPaysPlain;
    // What the plain grant would show.
    std::optional<int> mPlainShown;
    bool mSettled = false;
};
