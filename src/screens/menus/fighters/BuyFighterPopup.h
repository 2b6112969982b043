// Offers one locked fighter for gold, diamonds or ads. It is pushed with {fighter id} and, optionally, an action
// that runs when the offer is declined.
#pragma once

#include "framework/ui/BaseUIMenu.h"

class Button;
class EffectTimeCounterAds;
class FighterStats;
class Image;
class Text;
struct ConfigFighterRecord;

class BuyFighterPopup : public BaseUIMenu {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void Init(const ScreenParams& initParams) override;
    void HandleSafeChoice() override;

    Ref<Text> ContentText, NameCharText;
    Ref<Image> CharacterAvatar;
    Ref<FighterStats> Stats;
    Ref<Button> ButtonNo, ButtonYes, AdsButtonYes;
    Ref<Text> PriceText, AdsPriceText;
    Ref<EffectTimeCounterAds> LoadingIconAds;

private:
    void UpdateButton();
    void Yes();
    void No();
    void WatchUnlockAd();
    void CloseOnFighter();

    const ConfigFighterRecord* mConfig = nullptr;
    Action mNoCallback;
};
