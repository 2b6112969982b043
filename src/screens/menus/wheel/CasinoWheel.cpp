/*
 * Turns the wheel to a sector chosen by the caller and calls back once it rests there. The offset,
 * the number of turns and the easing are random, but none of them changes the sector. While the
 * tween runs, Tick watches for a new sector under the pointer and clicks. At the end the lights
 * calm down and the won item flashes before onStop runs, so the caller may already repaint the
 * items.
 */
#include "screens/menus/wheel/CasinoWheel.h"

#include "app/AnimationIndex.h"
#include "engine/assets/Fields.h"
#include "engine/base/Random.h"
#include "engine/ui/Animator.h"
#include "screens/menus/common/MenuButtons.h"
#include "screens/menus/wheel/CasinoRewardItem.h"
#include "screens/menus/wheel/CasinoRewards.h"

REGISTER_COMPONENT(CasinoWheel);

namespace {

// In degrees.
constexpr float FullTurn = 360;
constexpr float SectorAngle = FullTurn / CasinoRewards::SectorCount;
// Half a sector is 22.5 degrees, so the pointer stops at least 10.5 degrees from a border.
constexpr float MaxOffset = 12;

constexpr int MinTurns = 12;
constexpr int MaxTurns = 17;
constexpr std::array Eases{Ease::OutSine, Ease::OutQuad, Ease::OutCubic, Ease::OutQuart, Ease::OutQuint, Ease::OutCirc};

constexpr float RestingLightSpeed = 0.25f;
constexpr float SpinningLightSpeed = 1.5f;
// Seconds. Any closer and the ticks of a fast wheel run into a buzz.
constexpr double MinTickInterval = 0.06;

// Rounding down also brings negative angles into range: -90 becomes 270.
float WithinOneTurn(float degrees) { return degrees - FullTurn * std::floor(degrees / FullTurn); }

}  // namespace

void CasinoWheel::Fields(FieldList& fields) {
    fields.Add("RotateObject", RotateObject);
    fields.Add("RewardItem", RewardItem);
    fields.Check(RewardItem.size() == CasinoRewards::SectorCount, "RewardItem needs one item for each sector");
    fields.Add("Alert", Alert);
    fields.Add("Pointer", Pointer);
}

void CasinoWheel::Paint() {
    for (int sector = 0; sector < CasinoRewards::SectorCount; ++sector) {
        const CasinoRewardConfig& prize = CasinoRewards::CurrentRewards()[sector];
        RewardItem[sector]->SetReward(prize.type, prize.amount());
    }
}

void CasinoWheel::Spin(int sector, float seconds, Action onStop) {
    mSpinTween.Kill();
    for (const Ref<CasinoRewardItem>& item : RewardItem) item->ShowWon(false);
    SetLights(true);

    const float offset = Random::Range(-MaxOffset, MaxOffset);
    // The upper bound is exclusive, hence the + 1 to allow 17 turns.
    const int turns = Random::Range(MinTurns, MaxTurns + 1);
    // Without this the angle left by the last spin, thousands of degrees below zero, would shorten
    // or even reverse the next one.
    RotateObject->SetLocalRotation(WithinOneTurn(RotateObject->LocalRotation()));
    // Sector 2 with an offset of 5 and 14 turns ends at 90 - 5 - 5040 = -4955 degrees, which is 85
    // within one turn and rounds back to sector 2.
    mSpinTween = Tween::Rotate(*RotateObject, SectorAngle * float(sector) - offset - FullTurn * float(turns), seconds)
                     .SetEase(Random::Pick(Eases))
                     .OnUpdate([this] { Tick(); })
                     .OnComplete([this, sector, onStop = std::move(onStop)] {
                         SetLights(false);
                         RewardItem[sector]->ShowWon(true);
                         onStop();
                     });
}

int CasinoWheel::SectorUnderPointer() const {
    // The remainder closes the circle: 350 degrees rounds to 8, which is sector 0 again.
    return RoundToInt(WithinOneTurn(RotateObject->LocalRotation()) / SectorAngle) % CasinoRewards::SectorCount;
}

void CasinoWheel::SetLights(bool spinning) {
    Alert->speed = spinning ? SpinningLightSpeed : RestingLightSpeed;
    Alert->Restart(AnimationIndex::AnimHPAlert);
}

void CasinoWheel::Tick() {
    // The new sector is remembered even if its tick is then dropped as too early, so a dropped
    // tick is not made up later.
    if (std::exchange(mTickedSector, SectorUnderPointer()) == SectorUnderPointer()) return;
    if (Time::PreciseNow() - mLastTickTime < MinTickInterval) return;
    mLastTickTime = Time::PreciseNow();
    PlayMenuSound(MenuSoundIndex::TICK);
    Pointer->Restart("Tick");
}
