// The HUD's timed sequences: the call to fight, and the road from a knock-out to the result popup.
#include "app/ScreenIds.h"
#include "battle/BattleWinnings.h"
#include "battle/camera/BattleCamera.h"
#include "data/player/GameData.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/CanvasManager.h"
#include "screens/battle/hud/BattleMenu.h"

namespace {

// The fight begins this long before its clip would end.
constexpr float FightLeadSeconds = 0.5f;
constexpr float ShortestEffectSeconds = 2;
constexpr float VerdictHoldSeconds = 0.5f;

// Gives the clip's length in seconds.
float Begin(Animator& effect, std::string_view clip) {
    effect.SetActive(true);
    effect.Restart(clip);
    return effect.ClipLength(clip);
}

// The effect is taken by value, because the routine lives on after the call that made it.
Routine CRHideAfter(Ref<Animator> effect, float seconds) {
    co_await Seconds(seconds);
    effect->SetActive(false);
}

// Not a coroutine itself: the sound and the clip start at the call, and the routine it returns
// only waits and hides. A clip of 1.2 seconds is hidden after 2.5, one of 3 seconds after 3.5.
Routine CRVerdict(Ref<Animator> effect, const char* clip, MenuSoundIndex jingle) {
    AudioManager::I().PlaySound(jingle);
    return CRHideAfter(effect, std::max(ShortestEffectSeconds, Begin(*effect, clip)) + VerdictHoldSeconds);
}

}  // namespace

void BattleMenu::ExcuteReadyFX(Action callback) { StartRoutine(ReadyFX(std::move(callback))); }

Routine BattleMenu::ReadyFX(Action callback) {
    const float length = Begin(*VFX_Fight, "VFX Fight 3");
    co_await CRHideAfter(VFX_Fight, length - FightLeadSeconds);
    if (callback) callback();
}

void BattleMenu::ActEndFight(bool isPlayerWin) {
    // Set before the routines start, so that a late rise in damage shows no notice over the
    // knock-out.
    mIsFightOver = true;
    x2DamageNotice->SetActive(false);
    PauseButton->SetActive(false);
    StartRoutine(isPlayerWin ? ActPlayerWin() : ActNPCWin());
}

Routine BattleMenu::ActKnockOut() {
    const float length = Begin(*VFX_KO, "VFX_K_O_UI");
    // Timed by the clip and not by the longer wait: a clip of 1 second sounds at 0.5, though its
    // effect stays for 2.
    After(length / 2, [] { AudioManager::I().PlaySound(MenuSoundIndex::KO); });
    return CRHideAfter(VFX_KO, std::max(ShortestEffectSeconds, length));
}

// The camera shows the beaten opponent during the knock-out and the player during the verdict. The
// popup opens once both effects are over.
Routine BattleMenu::ActPlayerWin() {
    BattleCamera::I().ShowOnlyP2();
    co_await ActKnockOut();
    BattleCamera::I().ShowOnlyP1();
    co_await CRVerdict(VFX_Win, "VFX_YouWin_UI", MenuSoundIndex::WIN);
    const bool isStory = GameData::I().CurrentGameMode() == GameMode::STORY;
    CanvasManager::Push(isStory ? ScreenIds::UIPopupWinStory : ScreenIds::UIPopupWin);
}

Routine BattleMenu::ActNPCWin() {
    BattleCamera::I().ShowOnlyP1();
    co_await ActKnockOut();
    // With no revive left to offer, a survival run goes straight to what it has earned.
    const bool paysOut = BattleWinnings::PaysOutOnLoss();
    // The answer was taken once, so the effect and the popup below agree. Without a payout the
    // lose popup follows the knock-out directly, and the verdict is left to PlayLoseEffect.
    if (paysOut) co_await ActNPCWin_Part2();
    CanvasManager::Push(paysOut ? ScreenIds::UIPopupWin : ScreenIds::UIPopupLose);
}

Routine BattleMenu::ActNPCWin_Part2() {
    BattleCamera::I().ShowOnlyP2();
    return CRVerdict(VFX_Lose, "VFX_YouLose_UI", MenuSoundIndex::LOSE);
}

// Plays the verdict alone and opens no popup afterwards.
void BattleMenu::PlayLoseEffect() { StartRoutine(ActNPCWin_Part2()); }
