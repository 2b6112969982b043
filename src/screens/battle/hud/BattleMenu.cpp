/*
 * Passes what the battle reports on to the two side panels and the shared effects, and raises an
 * event when the player's KI settles. Subscriptions are made once in Awake, while OnEnable and
 * Init clear what the last battle left on screen. The pause button stays hidden from OnEnable
 * until ShowPauseButton. A finished fight sets mIsFightOver, which holds back the damage notice
 * until Init or ShowPauseButton clears it.
 */
#include "screens/battle/hud/BattleMenu.h"

#include "app/AnimationIndex.h"
#include "app/GameManager.h"
#include "app/ScreenIds.h"
#include "battle/BattleManager.h"
#include "battle/fighter/BaseCharacter.h"
#include "engine/assets/Fields.h"
#include "engine/draw/Drawable.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "framework/anim/AnimX2Icon.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/CanvasManager.h"
#include "screens/battle/hud/KiGauge.h"
#include "screens/battle/hud/SidePanel.h"
#include "skills/effects/HitCountEffect.h"

REGISTER_COMPONENT(BattleMenu);

namespace {

constexpr float ThunderFadeSeconds = 0.5f;

}  // namespace

void BattleMenu::Fields(FieldList& fields) {
    BaseUIMenu::Fields(fields);
    fields.Add("P1", P1);
    fields.Add("P2", P2);
    fields.Add("VFX_Fight", VFX_Fight);
    fields.Add("VFX_KO", VFX_KO);
    fields.Add("VFX_Win", VFX_Win);
    fields.Add("VFX_Lose", VFX_Lose);
    fields.Add("PauseButton", PauseButton);
    fields.Add("HitCounts", HitCounts);
    fields.Add("x2DamageNotice", x2DamageNotice);
    fields.Add("HPThunder", HPThunder);
}

void BattleMenu::Awake() {
    eventNotEnougtKI.Subscribe(this, &BattleMenu::UpdateAnimNotEnougtKI);
    eventPlusKI.Subscribe(this, &BattleMenu::UpdateAnimPlusKI);
    PauseButton->onClick.Subscribe(this, &BattleMenu::OnPause);
    // Waits for the bar to settle, so the ultimate button changes when the bar arrives and not
    // when the KI is reported. The cost is read at that moment: with a cost of 100, 99 KI raises
    // false and 100 raises true.
    P1->Ki->onSettled.Subscribe(this, [this](float ki) { eventCanUseUltimate.Raise(ki >= kiCost); });
}

// The panels take names and team slots from GameManager, so both line-ups must be complete before
// the HUD is enabled.
void BattleMenu::OnEnable() {
    for (const Ref<Animator>& effect : {VFX_Fight, VFX_KO, VFX_Win, VFX_Lose}) effect->SetActive(false);
    PauseButton->SetActive(false);
    P1->Reset(GameManager::I().P1FighterID);
    P2->Reset(GameManager::I().P2FighterID);
}

// The segments would otherwise pulse on behind the menus.
void BattleMenu::OnDisable() {
    for (const Ref<SidePanel>& side : {P1, P2}) side->Ki->Clear();
}

void BattleMenu::Init(const ScreenParams&) {
    mIsFightOver = false;
    x2DamageNotice->SetActive(false);
    for (const Ref<Drawable>& thunder : HPThunder) {
        // A fade that is still running would raise the alpha again after it has been set to 0.
        Tween::KillAll(*thunder);
        thunder->color.a = 0;
        thunder->SetActive(false);
    }
    ShowFighterPanels(true);
}

// The alert is calmed on hiding as well as on showing, so a red flash from low health does not
// carry over.
void BattleMenu::ShowFighterPanels(bool show) {
    for (const Ref<SidePanel>& side : {P1, P2}) {
        side->SetActive(show);
        side->CalmAlert();
    }
}

// The amount is a share of full health from 0 to 1, not a number of points.
void BattleMenu::SetHPP1(float amount) { P1->SetHP(amount); }
void BattleMenu::SetHPP2(float amount) { P2->SetHP(amount); }
void BattleMenu::SetKIP1(float ki, float maxKi) { P1->Ki->SetKI(ki, maxKi); }
void BattleMenu::SetKIP2(float ki, float maxKi) { P2->Ki->SetKI(ki, maxKi); }
void BattleMenu::NotifyAssistP1(int fighterId) { P1->NotifyAssist(fighterId); }
void BattleMenu::NotifyAssistP2(int fighterId) { P2->NotifyAssist(fighterId); }
bool BattleMenu::IsAssistReadyP1() const { return P1->IsAssistReady(); }
bool BattleMenu::IsAssistReadyP2() const { return P2->IsAssistReady(); }

void BattleMenu::ChangeCharacterP1(const Team& team, int beginIndex) {
    P1->ChangeCharacter(team, beginIndex);
    // Fighters differ in what their ultimate costs, so this is read again at each change and
    // applies from the next time the player's bar settles.
    kiCost = team.at(beginIndex)->currentPowerData().ultimateMoveData.kiCost;
}

void BattleMenu::ChangeCharacterP2(const Team& team, int beginIndex) { P2->ChangeCharacter(team, beginIndex); }

void BattleMenu::UpdateNewNPC() { P2->ShowWholeFigure(GameManager::I().P2FighterID[0]); }

void BattleMenu::UpdateAnimNotEnougtKI(bool left) {
    AudioManager::I().PlaySound(MenuSoundIndex::NOTE);
    Side(left).Ki->Flash(AnimationIndex::AnimNotEnougtKi);
}

void BattleMenu::UpdateAnimPlusKI(bool left) { Side(left).Ki->Flash(AnimationIndex::AnimPlusKI); }

void BattleMenu::OnHitCount(bool left) { HitCounts[left ? 0 : 1]->SetHit(); }

void BattleMenu::ForceHideHitCounts() {
    for (const Ref<HitCountEffect>& counter : HitCounts) counter->ForceHide();
}

void BattleMenu::Startx2DamageNotice() {
    // A rise in damage can still arrive after ActEndFight has hidden the notice, and must not
    // bring it back.
    if (mIsFightOver) return;
    for (const Ref<Drawable>& thunder : HPThunder) {
        thunder->SetActive(true);
        // Starts from the alpha of 0 that Init has set. A later rise finds the lightning at 1
        // already, so it stays lit.
        Tween::Fade(*thunder, 1, ThunderFadeSeconds).SetEase(Ease::Linear);
    }
    x2DamageNotice->SetActive(true);
    x2DamageNotice->Restart(AnimationIndex::AnimX2DMG);
    AnimX2Icon::eventPlayAnimX2Icon.Raise();
}

// Also after a revive, when the damage goes on rising.
void BattleMenu::ShowPauseButton() {
    mIsFightOver = false;
    PauseButton->SetActive(true);
}

void BattleMenu::OnPause() {
    // The press can also come from HandleSafeChoice, at a time when the button is hidden before
    // the fight or after its end.
    if (!PauseButton->IsLive()) return;
    AudioManager::I().PlaySound(MenuSoundIndex::CLICK);
    BattleManager::I().OnPause();
    CanvasManager::Push(ScreenIds::UIPopupPause);
}

void BattleMenu::HandleSafeChoice() {
    // Pressing the button takes the same way as a click, through OnPause. During the tutorial the
    // request is ignored.
    if (!Session::I().OnTutorial) PauseButton->Press();
}
