// The count that a watch-an-ad button shows in place of its icon before the ad. The input is locked meanwhile,
// and freed however the count ends.
#pragma once

#include "app/ScreenRoles.h"
#include "engine/tween/Tween.h"
#include "framework/ui/BaseUIComp.h"

class Text;

class EffectTimeCounterAds : public BaseUIComp, public AdCountdown {
public:
    void Fields(FieldList& fields) override;
    void OnEnable() override { ShowCounting(false); }
    void OnDisable() override { Finish(); }

    void UpdateCheckTimeCounter() override;

    Ref<Object> Loading;
    Ref<Object> IconAds;
    Ref<Text> LoadingText;
    Ease ease = Ease::Linear;

private:
    void ShowCounting(bool counting);
    void Finish();

    Tween mCount;
    bool mHoldsLock = false;
};
