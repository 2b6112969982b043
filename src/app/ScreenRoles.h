// What the rules ask of particular screens and widgets, which stand above them and implement these.
#pragma once

#include "data/GameEnums.h"

// The battle screen.
class FighterPanels {
public:
    virtual ~FighterPanels() = default;
    // Shows or hides both fighters' avatar panels.
    virtual void ShowFighterPanels(bool show) = 0;
};

// The popup that offers more of a reward for watching an ad.
class RewardOffer {
public:
    virtual ~RewardOffer() = default;
    // `multiplier` is what the video grants.
    virtual void SetReward(RewardType type, int amount, int multiplier) = 0;
    // At today's multiplier, `GlobalInfo::ADSDoubleReward`.
    void SetReward(RewardType type, int amount);
};

// The count that a watch-an-ad button shows before its ad.
class AdCountdown {
public:
    virtual ~AdCountdown() = default;
    virtual void UpdateCheckTimeCounter() = 0;
};
