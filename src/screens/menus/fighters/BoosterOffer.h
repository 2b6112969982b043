// One booster, and the button that switches it on for the next fight: from the player's stock or, when that is
// empty, for an ad that also refills it.
#pragma once

#include <string>

#include "data/GameEnums.h"
#include "framework/ui/BaseUIComp.h"

class Button;
class EffectTimeCounterAds;
class Text;

class BoosterOffer : public BaseUIComp {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void OnEnable() override { UpdateUI(); }

    void UpdateUI();

    BoosterType type = BoosterType::POWER;
    // Of the ad.
    std::string location;
    // Before the button's text, to keep it clear of the tick.
    std::string indent;
    // The button pulses until the booster is on.
    bool pulses = false;
    Ref<Button> UseButton;
    Ref<Text> ButtonText, RemainText;
    Ref<EffectTimeCounterAds> LoadingIconAds;
    // Shown where the ad's icon is not, and while the booster is on.
    Ref<Object> Tick, EnabledMark;

private:
    static constexpr int BoostersPerAd = 3;

    void UseBooster();
    void ShowAds();
};
