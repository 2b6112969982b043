// Closes a lost battle. For five seconds it offers the battle's one revive for an ad; then, or at once when that
// is spent, the player leaves.
#pragma once

#include "engine/tween/Tween.h"
#include "framework/ui/BaseUIMenu.h"

class Button;
class CanvasGroup;
class Image;
class Text;

class LosePopup : public BaseUIMenu {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void Init(const ScreenParams& initParams) override;
    void Update() override;
    void HandleSafeChoice() override;

    Ref<Text> AdsWaitTimeText;
    Ref<Image> AdsWaitTimeImage;
    // The second revive button gives its place to the menu button for the last two seconds.
    Ref<Button> ButtonReborn, ButtonReborn02, ButtonMenu;
    // Takes a second off.
    Ref<Button> ButtonButtonFastForward;
    // The whole popup, which clears the view for the HUD's lose effect.
    Ref<CanvasGroup> Look;

private:
    enum class Phase { Counting, WatchingAd, Over };

    // Starts the countdown, or leaves if the revive is spent.
    void CheckReborn();
    void ShowCountdown();
    void ShowAds();
    void Revive();
    void Leave();

    Phase mPhase = Phase::Over;
    // Seconds.
    float mRemainTime = 0;
    Tween mShake;
};
