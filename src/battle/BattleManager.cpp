/*
 * Runs a battle from the intro to its result. `StartFight` plays the intro and gives the HUD a
 * callback, and `StartFightCallback` then lets both fighters act. Each frame `Update` counts down
 * to the next damage increase and adds up the fight time. `BattleEnd` sets `mIsDecided` and has
 * the winnings worked out; `Reborn` takes both back and runs the intro again. In survival,
 * `ShowNewEnemy` replaces the fallen opponent while the player's fighter stays as it is.
 */
#include "battle/BattleManager.h"

#include "app/AnimationIndex.h"
#include "app/GameManager.h"
#include "app/GlobalInfo.h"
#include "battle/BattleTutorial.h"
#include "battle/BattleWinnings.h"
#include "battle/arena/CharacterIndicator.h"
#include "battle/arena/MapInfo.h"
#include "battle/camera/BattleCamera.h"
#include "battle/fighter/BaseCharacter.h"
#include "battle/skill/BaseSkill.h"
#include "data/player/GameData.h"
#include "data/tables/ConfigDataManager.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/controls/TouchControls.h"
#include "engine/draw/Camera.h"
#include "framework/audio/AudioManager.h"
#include "framework/save/SaveGameManager.h"
#include "framework/ui/CanvasManager.h"

REGISTER_COMPONENT(BattleManager);

namespace {

constexpr float PrepareSeconds = 1.5f;
constexpr float FightCallDelay = 0.5f;
constexpr float ControlsResetSeconds = 0.1f;
// A survival run ends once more fighters than this have taken part.
constexpr int SurvivalCast = 3;
constexpr float NewEnemyDelay = 1;
constexpr float FallenEnemySeconds = 3;

// The checks let `OnDisable` call this even when the game manager or its camera is already gone.
void ShowMenuCamera(bool show) {
    if (GameManager::IsInstanceValid() && GameManager::I().UICamera) GameManager::I().UICamera->SetActive(show);
}

}  // namespace

// Before the HUD has been pushed this gives the battle's placeholder HUD, so callers need no check
// of their own.
BattleHud& BattleHud::Current() { return BattleManager::I().Hud(); }

void BattleManager::Fields(FieldList& fields) {
    fields.Add("touchRig", touchRig);
    fields.Add("P1Indicator", P1Indicator);
    fields.Add("P2Indicator", P2Indicator);
    fields.Add("bullet", bullet);
    fields.Add("particleBullet", particleBullet);
}

void BattleManager::Awake() {
    ManualSingletonMono::Awake();
    Session::I().Battle = this;
    ShowMenuCamera(false);
}

void BattleManager::OnDisable() {
    BattleWinnings::OnClosed();
    ShowMenuCamera(true);
    // The battle may end in slow motion.
    Time::SetScale(1);
}

void BattleManager::Unload() { Obj().Scene()->Destroy(); }

// Both accessors dereference the current fighter, so they may be used only once `HasFighters`
// holds.
BaseCharacter& BattleManager::Player() const { return *PlayerInfo.CurrentCharacter(); }

BaseCharacter& BattleManager::Npc() const { return *NPCInfo.CurrentCharacter(); }

Routine BattleManager::StartFight() {
    Time::SetTargetFrameRate(GlobalInfo::MaxFPS_AP);
    // Set before the intro, so the fight time includes it. A revive comes through here again and
    // goes on counting from the earlier total.
    mFightStarted = true;
    for (BaseCharacter* fighter : {&Player(), &Npc()}) fighter->PlayAnimation(AnimationIndex::PREPARE);
    AudioManager::I().PlaySound(MenuSoundIndex::READY);
    co_await Seconds(PrepareSeconds);

    for (BaseCharacter* fighter : {&Player(), &Npc()}) {
        fighter->PlayAnimation(AnimationIndex::INTRO);
        fighter->PlayFlourish(fighter->currentPowerData().flourishes.intro);
    }
    After(FightCallDelay, [] { AudioManager::I().PlaySound(MenuSoundIndex::FIGHT); });
    // The HUD outlives the battle.
    Hud().ExcuteReadyFX([self = Ref(this)] {
        if (self) self->StartFightCallback();
    });
}

void BattleManager::StartFightCallback() {
    // A fighter fell during the call to fight; starting would bring the pause button back under the result.
    if (mIsDecided) return;
    if (!GameData::I().IsDoneTutorialInGame()) {
        SaveGameManager::I().Save(true, true, true);
        if (const Ref<BattleTutorial> tutorial = BattleTutorial::Find()) {
            // The tutorial gets both fighters before they are allowed to act.
            tutorial->SetupBattleTutorial(Player(), Npc());
            tutorial->StartTutorialMove();
        }
    }
    Player().StartFight();
    Npc().StartFight();
    Hud().ShowPauseButton();
}

void BattleManager::Update() {
    EscalateDamage();
    if (mFightStarted && !CanvasManager::IsPopupShown()) mFightTime += Time::Delta();
}

void BattleManager::EscalateDamage() {
    if (mX2DamageTimeCount <= 0) return;
    mX2DamageTimeCount -= Time::Delta();
    // With both fighters down the counter stays at or below zero, so the first test above ends
    // every later call until a new battle sets it.
    if (mX2DamageTimeCount > 0 || (Player().isDead() && Npc().isDead())) return;
    Hud().Startx2DamageNotice();
    mX2DamageTimeCount = GlobalInfo::x2DamageTime;
    // The modifier grows by one a period, 1, 2, 3, and does not double each time.
    ++mGlobalDamageModifier;
}

void BattleManager::OnPause() {
    PlayerInfo.AllPause();
    NPCInfo.AllPause();
}

void BattleManager::OnResume() {
    PlayerInfo.AllResume();
    NPCInfo.AllResume();
}

void BattleManager::BattleEnd(bool isWin) {
    mIsDecided = true;
    if (isWin) {
        // Counted before `OnDecided`, which reads the number to work out a survival payout.
        // Opponents that get a successor are counted in `ShowNewEnemy` instead.
        ++defeatNumber;
        GameData::I().WinBattle();
    } else {
        GameData::I().LoseBattle();
    }
    BattleWinnings::OnDecided(isWin);
    Time::SetTargetFrameRate(GlobalInfo::MaxFPS_Menu);
}

void BattleManager::Reborn() {
    // Takes the only revive in the same step as it tests for it, so a second call does nothing.
    if (!std::exchange(CanReborn, false)) return;
    // Must be cleared before the intro runs again, or `StartFightCallback` would return without
    // starting the fighters.
    mIsDecided = false;
    BattleWinnings::OnRevived();
    PlayerInfo.AllReborn();
    const auto returnTo = [](BaseCharacter& fighter, const Object& spawnPoint) {
        // Only x comes from the spawn point; the height is that of the fighter's own body.
        fighter.Obj().SetPosition({spawnPoint.Position().x, fighter.bodyTrans->Position().y});
    };
    returnTo(Player(), *currentMap->p1SpawmPoint);
    returnTo(Npc(), *currentMap->p2SpawmPoint);
    Player().UpdateFacingEnemy();
    Npc().UpdateFacingEnemy();
    StartRoutine(ShowOrHideControls());
    BattleCamera::I().ResetShow();
    StartRoutine(StartFight());
}

// Lets go of whatever was held when the player fell.
Routine BattleManager::ShowOrHideControls() {
    touchRig->Hide(false);
    co_await Seconds(ControlsResetSeconds);
    touchRig->Show(false);
}

bool BattleManager::CheckEndSurvivalMode() const {
    // Each fighter created leaves the pool, the player's included. With 10 in the table and all of
    // them in the pool at first, the player and three opponents leave 6, and 10 - 6 = 4 is more
    // than 3. The second test keeps `CRShowNewEnemy` from drawing out of an empty pool.
    return ConfigDataManager::configFighter->Count() - RemainFighter() > SurvivalCast || mRemainFighters.empty();
}

void BattleManager::ShowNewEnemy() {
    ++defeatNumber;
    StartRoutine(CRShowNewEnemy());
}

Routine BattleManager::CRShowNewEnemy() {
    co_await Seconds(NewEnemyDelay);
    // Copied before `CreateNPC` resets the side, so that the old fighters can still be destroyed
    // at the end.
    const BattleInformation::Team fallen = NPCInfo.CharacterList;
    GameManager::I().P2FighterID = {Random::Pick(mRemainFighters)};
    CreateNPC();
    Init2ndTime(true);
    const Vec2 player = Player().Obj().Position();
    // Mirrors the player across the camera: with the camera at x 3 and the player at 1, the
    // opponent appears at 5.
    Npc().Obj().SetPosition({2 * BattleCamera::I().Obj().Position().x - player.x, player.y});
    Hud().UpdateNewNPC();
    Npc().StartFight();
    for (const Ref<BaseCharacter>& fighter : fallen) fighter->Obj().Destroy(FallenEnemySeconds);
}

void BattleManager::ChangePlayer(int fighterId) {
    Player().SetActive(false);
    // Takes over the old fighter's place in the list. The old one is only switched off, and the
    // new one starts from the spawn point without an intro.
    CreateFighter(PlayerInfo, PlayerInfo.CurrentCharacterIndex, fighterId).StartFight();
}

void BattleManager::Replay() { Log::Error("TODO Replay"); }
