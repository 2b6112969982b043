// What one press of a spin button has won. The sectors are drawn as the spin starts, and their prizes are in the
// save from then on, with what the spin cost. Each is paid once: as the player chooses when the wheel stops, or
// plain at the next start if the game ends first.
#pragma once

#include <string>
#include <vector>

#include "data/player/OfferedReward.h"
#include "engine/base/Event.h"
#include "screens/menus/wheel/CasinoRewards.h"

class CasinoWinnings {
public:
    static const char* SpinTypeToTrackingType(SpinType type);

    // Draws the sectors, counts the spins and records the prizes.
    explicit CasinoWinnings(SpinType type);

    bool IsTenSpin() const { return mType == SpinType::DiamondSpin; }
    int FirstSector() const { return mSectors[0]; }
    const CasinoRewardConfig& FirstPrize() const { return mPrizes[0]; }

    // These two pay a single spin, with the reward popup; `onClosed` runs when that closes.
    void Pay(int multiplier, Action onClosed = {});
    void PayAfterFailedAd(Action onClosed);
    // Pays a ten-spin and gives the prizes as they were before each was granted.
    std::vector<CasinoRewardConfig> PayTen();

private:
    void Grant(size_t index, int multiplier, const std::string& reason, bool hasPopup, Action onClosed);
    void Track(const CasinoRewardConfig& prize) const;

    SpinType mType;
    std::vector<int> mSectors;
    // By draw, as each is to be granted.
    std::vector<CasinoRewardConfig> mPrizes;
    std::vector<OfferedReward::Pointer> mOffers;
};
