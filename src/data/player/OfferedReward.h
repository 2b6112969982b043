// A reward on offer, taken plain or multiplied by a watched ad, exactly once: only the first taking pays. A recorded
// offer is in the player's save from the frame that won it until the frame that takes it, so a game that ends in
// between pays it plain at its next start. Nothing is the player's before the choice.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/player/PlayerRecord.h"
#include "engine/base/Event.h"

class OfferedReward {
public:
    using Pointer = std::shared_ptr<OfferedReward>;

    // Written with whatever changed in the same frame, which is what earned it.
    static Pointer Record(PendingReward terms);
    // Kept only while it is offered: a reward that is not yet the player's, such as the daily gift before its claim.
    // `onTaken` runs as it is taken, before its popup.
    static Pointer Offer(PendingReward terms, Action onTaken = {});
    // The recorded reward at `location` that no offer holds, to be offered again; none when there is none.
    static Pointer Resume(std::string_view location);
    // Pays every recorded reward that no offer holds, plain, with their reward popups one after the other.
    static void PayLeftovers();
    static bool HasLeftovers();

    OfferedReward(const OfferedReward&) = delete;
    OfferedReward& operator=(const OfferedReward&) = delete;
    // A recorded reward that was not taken waits for `PayLeftovers`.
    ~OfferedReward();

    // Pays `amount`, the plain amount or a multiple of it, as `GameData::ClaimReward` would with this reason.
    // Answers what its reward popup shows; none when that shows nothing or the reward is already taken.
    std::optional<int> Take(int amount, const std::string& reason);
    // The same, followed by its popup and then, or at once, `next`.
    void Settle(int amount, const std::string& reason, bool hasPopup, Action next);
    std::optional<int> TakePlain() { return Take(mTerms.Amount, mTerms.Reason); }
    // Ends it with nothing paid.
    void Withdraw();

    const PendingReward& Terms() const { return mTerms; }
    RewardType Type() const { return mTerms.Type; }
    int Amount() const { return mTerms.Amount; }
    // A fighter's id stays as it is.
    int Multiplied(int multiplier) const;
    bool IsOpen() const { return mOpen; }

private:
    OfferedReward(PendingReward terms, bool recorded, Action onTaken);

    PendingReward mTerms;
    bool mRecorded;
    Action mOnTaken;
    bool mOpen = true;
};
