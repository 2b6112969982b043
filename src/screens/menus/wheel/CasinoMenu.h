// The lucky wheel's screen: a spin is free every ten minutes, or costs gold, diamonds or an ad. Whatever has been
// spun for is paid, even if the screen closes or the game quits while the wheel turns.
#pragma once

#include <memory>

#include "data/GameEnums.h"
#include "data/player/GameData.h"
#include "framework/ui/BaseUIMenu.h"

class Button;
class CasinoMilestones;
class CasinoWheel;
class CasinoWinnings;
class EffectTimeCounterAds;
class Text;

class CasinoMenu : public BaseUIMenu {
public:
    // In gold, diamonds and seconds.
    static constexpr int CasinoSpinCost = 30;
    static constexpr int CasinoSpin10XCost = 60;
    static constexpr int FreeCooldownTime = GameData::FreeCasinoCooldownTime;

    void Fields(FieldList& fields) override;
    void Awake() override;
    void Init(const ScreenParams& initParams) override;
    void Update() override { UpdateButtons(); }
    void OnDisable() override { Interrupt(); }
    void HandleSafeChoice() override;

    Ref<CasinoWheel> Wheel;
    Ref<CasinoMilestones> Milestones;
    Ref<Button> BackButton, FreeButton, SoftCurrencyButton, HardCurrencyButton, AdsButton;
    Ref<Text> SoftCurrencyPrice, HardCurrencyPrice, FreeCountdown;
    Ref<EffectTimeCounterAds> LoadingIconAds;

private:
    // Shared with the popups and the ad that may answer after the next spin has begun.
    using Winnings = std::shared_ptr<CasinoWinnings>;

    void BindWhileIdle(Button& button, Action handler);
    void UpdateButtons();
    void UpdateReward();

    void Back();
    void Free();
    void SoftCurrency();
    void HardCurrency();
    void OnClickAds();

    void RequestSpin(SpinType type);
    void OnWheelStopped();
    void GetReward();
    void ChoseNormalReward(const Winnings& winnings);
    void ShowAdsDoubleReward(const Winnings& winnings);
    Action BackMenuTutorial();
    // Ends the spin. What it has won and not paid is paid with the rewards that nothing offers.
    void Interrupt();

    bool mIsSpinning = false;
    Winnings mWinnings;
};
