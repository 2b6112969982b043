/*
 * Counts the loading text down with a tween while the global input lock is held. Completion, a
 * restart and being disabled all end in Finish, and mHoldsLock lets a widget free only a lock that
 * it took itself.
 */
#include "screens/store/EffectTimeCounterAds.h"

#include "app/GlobalInfo.h"
#include "data/remote/GameRemoteConfig.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTweens.h"

REGISTER_COMPONENT(EffectTimeCounterAds);

void EffectTimeCounterAds::Fields(FieldList& fields) {
    fields.Add("Loading", Loading);
    fields.Optional("IconAds", IconAds);
    fields.Add("LoadingText", LoadingText);
    fields.Add("ease", ease);
}

void EffectTimeCounterAds::UpdateCheckTimeCounter() {
    Finish();
    const int seconds = RoundToInt(GameRemoteConfig::I().TimeAdsCounter);
    // A hidden widget is never told that its screen has closed, so it must not take the lock.
    if (seconds <= 0 || !IsLive()) return;
    *GlobalInfo::IsLockInput = mHoldsLock = true;
    ShowCounting(true);
    LoadingText->SetNumber(seconds);
    // The tween lasts as many seconds as it counts: a TimeAdsCounter of 3.2 rounds to 3 and runs
    // from 3 to 0 in three seconds.
    mCount = WidgetTween::Count(*LoadingText, seconds, 0, float(seconds)).SetEase(ease).OnComplete([this] {
        Finish();
        ShowCounting(false);
    });
}

void EffectTimeCounterAds::ShowCounting(bool counting) {
    if (IconAds) IconAds->SetActive(!counting);
    Loading->SetActive(counting);
}

void EffectTimeCounterAds::Finish() {
    mCount.Kill();
    // The flag is cleared as it is read, so a repeated Finish leaves the lock alone.
    if (std::exchange(mHoldsLock, false)) *GlobalInfo::IsLockInput = false;
}
