/*
 * Animates one coin or diamond: it pops up while scattering, flies to the counter, bounces and
 * fades, then is destroyed. SetData starts the routine, which takes 1 + 1 + 0.3 + 0.3 = 2.6
 * seconds.
 */
#include "screens/menus/effects/MoneyPrefabs.h"

#include "app/GlobalInfo.h"
#include "engine/assets/Fields.h"
#include "engine/base/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/WidgetTweens.h"

REGISTER_COMPONENT(MoneyPrefabs);

namespace {
constexpr float MoveSeconds = 1;
constexpr float PopSeconds = 0.3f;
constexpr float SettleSeconds = 0.25f;
constexpr float ArrivalScale = 1.1f;
}  // namespace

void MoneyPrefabs::Fields(FieldList& fields) {
    fields.Optional("imageMoney", imageMoney);
    fields.Add("randomToSpawnMin", randomToSpawnMin);
    fields.Add("randomToSpawnMax", randomToSpawnMax);
}

void MoneyPrefabs::Awake() {
    if (!imageMoney) imageMoney = Obj().GetComponentInChildren<Image>();
    // Scale 0 hides the object until CRFly scales it up.
    Obj().SetLocalScale(0);
}

void MoneyPrefabs::OnDisable() {
    // A flight cut off by hiding the screen would leave its coin behind. The template was never
    // sent off, so it survives.
    if (mSentOff) Obj().Destroy();
}

void MoneyPrefabs::SetData(bool isCoin, const RectTransform& area, const RectTransform& counter) {
    mSentOff = true;
    imageMoney->sprite = GlobalInfo::I().RewardIcon[isCoin ? 0 : 1];
    const Vec2 scatter{Random::Cosmetic().Range(randomToSpawnMin.x, randomToSpawnMax.x),
                       Random::Cosmetic().Range(randomToSpawnMin.y, randomToSpawnMax.y)};
    // Both positions are worked out here and passed by value, so the routine keeps no reference to
    // the area or the counter.
    StartRoutine(CRFly(area.AnchoredPosition() + scatter, counter.Obj().Position()));
}

Routine MoneyPrefabs::CRFly(Vec2 scatterTo, Vec2 counter) {
    Tween::Scale(Obj(), 1, PopSeconds).SetEase(Ease::InOutExpo);
    // Runs together with the pop, which ends after 0.3 of this move's 1 second.
    WidgetTween::AnchoredMove(RectTransform::Of(Obj()), scatterTo, MoveSeconds).SetEase(Ease::InOutExpo);
    co_await Seconds(MoveSeconds);

    Tween::Move(Obj(), counter, MoveSeconds).SetEase(Ease::InOutExpo);
    co_await Seconds(MoveSeconds);

    Tween::Scale(Obj(), ArrivalScale, PopSeconds).SetEase(Ease::InOutElastic);
    co_await Seconds(PopSeconds);

    Tween::Scale(Obj(), 1, SettleSeconds).SetEase(Ease::InOutExpo);
    Tween::Fade(*imageMoney, 0, PopSeconds).SetEase(Ease::InOutExpo);
    // Waits for the fade, the longer of the two tweens, before the object goes.
    co_await Seconds(PopSeconds);
    Obj().Destroy();
}
