// What one press of a spin button has won. It is drawn before the wheel moves and paid exactly once, by whichever
// of the ways to pay it comes first. Until it is the player's, no save writes what the spin cost.
#pragma once

#include <string>
#include <vector>

#include "data/player/OfferedReward.h"
#include "engine/base/Event.h"
#include "framework/save/SaveGameManager.h"
#include "screens/menus/wheel/CasinoRewards.h"

class CasinoWinnings {
public:
    static const char* SpinTypeToTrackingType(SpinType type);

    // Draws the sectors and counts the spins.
    explicit CasinoWinnings(SpinType type);

    bool IsTenSpin() const { return mType == SpinType::DiamondSpin; }
    int FirstSector() const { return mSectors[0]; }
    const CasinoRewardConfig& FirstPrize() const { return CasinoRewards::CurrentRewards()[FirstSector()]; }

    // A single spin's prize becomes the player's as the offer to multiply it opens; a payment below completes it.
    void OfferMultiple();
    // These two pay a single spin, with the reward popup; `onClosed` runs when that closes.
    void Pay(int multiplier, Action onClosed = {});
    void PayAfterFailedAd(Action onClosed);
    // Pays a ten-spin and gives the prizes as they were before each was granted.
    std::vector<CasinoRewardConfig> PayTen();
    // Pays whatever is still owed, without a popup. False when nothing was.
    bool Settle();

private:
    void Grant(int multiplier, const std::string& reason, const std::string& location, bool hasPopup, Action onClosed);
    void Track(const CasinoRewardConfig& prize) const;

    SpinType mType;
    std::vector<int> mSectors;
    SaveGameManager::Hold mHold = SaveGameManager::I().HoldSaves();
    std::optional<OfferedReward> mOffer;
    bool mPaid = false;
};
