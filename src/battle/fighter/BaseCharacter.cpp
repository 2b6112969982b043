/*
 * Sets a fighter up, runs its current state each frame and keeps its health, KI and power level.
 * InitFighter has to come first: it finds the companion components, has the states made and loads
 * the current level into them. After StartFight, each Update passes from input through OnUpdate to
 * the current state, and ChangeState swaps that state. Health is stored in the fighter and KI in
 * BattleInfo, and an assist changes its values without passing them to UpdateHP or UpdateKI.
 */
#include "battle/fighter/BaseCharacter.h"

#include "app/GlobalInfo.h"
#include "battle/BattleManager.h"
#include "battle/skill/UltimateCheckOwnerEvent.h"
#include "battle/states/PoseStates.h"
#include "battle/states/UltimateState.h"
#include "data/player/GameData.h"
#include "data/remote/GameRemoteConfig.h"
#include "data/tables/ConfigDataManager.h"
#include "engine/assets/Resources.h"

namespace {

constexpr float KiPerLandedStep = 5;
constexpr float KiReportDelay = 0.015f;
constexpr Vec2 OutOfSight{-99999, 0};
constexpr const char* RankBadgePath = "Characters/EffectRanks";
constexpr Vec2 RankBadgeOffset{0, -11.5f};

}  // namespace

BaseCharacter::BaseCharacter()
    : inputCtr(std::make_unique<Controller>()), CheckOwnerEvent(std::make_unique<UltimateCheckOwnerEvent>()) {
    // ChangeState exits the current state without a null check, so there has to be one before the
    // real states are made.
    mStates.push_back(std::make_unique<NullState>());
    currentState = nullState = mStates.back().get();
}

BaseCharacter::~BaseCharacter() = default;

void BaseCharacter::Fields(FieldList& fields) { fields.Add("opMask", opMask); }

void BaseCharacter::InitFighter(int id, BattleInformation& ourInfo, BattleInformation& enemyInfo,
                                std::vector<CharacterInfo> levels) {
    CharacterId = id;
    BattleInfo = ourInfo;
    _opponent = enemyInfo;
    levelPowerInfo = std::move(levels);
    mHitCollider = Obj().FindDeep("ATK_COLLIDER")->GetComponent<BoxCollider>();
    bodyTrans = Obj().FindChild("BODY");
    bodyCollider = bodyTrans->GetComponent<Collider>();
    physicHandler = GetComponent<FighterPhysicController>();
    audioHandle = GetComponent<AudioHandle>();
    audioHandle->InitAudio(currentPowerData().soundData);
    effectSpam = GetComponent<FighterEffectSpam>();
    effectSpam->Init();
    ghostEffect = Obj().GetComponentInChildren<GhostEffectSkeleton>();

    // The states must exist before LoadLevelPower, which has each of them load its data.
    // BattleInfo must be set by then too, as the level's KI goes into it.
    MakeFSM();
    MakeSharedStates();
    LoadLevelPower();
    AddRankBadge();
}

void BaseCharacter::MakeSharedStates() {
    deadState = MakeState<CharacterDeadState>();
    winState = MakeState<CharacterWinState>();
    jumpOutState = MakeState<CharacterAssistJumpOutState>();
    jumpInState = MakeState<CharacterAssistJumpInState>();
}

void BaseCharacter::AddRankBadge() {
    const RankType rank = ConfigDataManager::Fighter(CharacterId).rank;
    if (!GameRemoteConfig::I().IsShowRank || rank < RankType::S) return;
    const Ref<Object> badge = Resources::LoadTemplate(RankBadgePath).Instantiate(Obj());
    badge->SetLocalPosition(RankBadgeOffset);
    badge->SetLocalScale(GlobalInfo::CharacterScale);
    badge->GetComponent<SkeletonAnimation>()->SetAnimation(0, GlobalInfo::ListNameAnimRanks.at(size_t(rank)), true);
}

void BaseCharacter::Update() {
    if (isPause || mIsGamePaused || !BattleInfo) return;
    // Input comes first so that the state acts on this frame's input. currentState is read anew
    // for CheckNextState, so a state entered during ExcuseState is already checked in the same
    // frame.
    inputCtr->UpdateInput();
    OnUpdate();
    currentState->ExcuseState();
    currentState->CheckNextState();
}

void BaseCharacter::StartFight() {
    ResumeAnimators();
    ChangeState(idleState);
    isPause = mIsGamePaused = false;
}

void BaseCharacter::OnPause() {
    mIsGamePaused = true;
    audioHandle->PauseSound();
}

void BaseCharacter::OnResume() {
    mIsGamePaused = false;
    audioHandle->ResumeSound();
}

void BaseCharacter::HideCharacter() {
    Obj().Translate(OutOfSight);
    physicHandler->SetEnabled(false);
}

// Only turns physics back on. The shift made by HideCharacter stays, so the caller has to place
// the fighter.
void BaseCharacter::ShowCharacter() { physicHandler->SetEnabled(true); }

void BaseCharacter::ChangeState(BasicState* next) {
    if (mIsDead) return;
    currentState->ExitState();
    // A hit state goes through as asked and leaves the queue untouched, so the forced sequence
    // resumes with the next change after it.
    if (!IsHitState(next->ID()) && !mForceStates.empty()) {
        next = mForceStates.back();
        mForceStates.pop_back();
    }
    // Set before EnterState, so that stateID() already names the new state while it is being
    // entered.
    currentState = next;
    next->EnterState();
    Opponent().AlertAI(next->ID());
}

void BaseCharacter::SwitchToMultipleState(const std::vector<BasicState*>& states) {
    // Stored in reverse because ChangeState takes from the back. For A, B, C the list holds C, B,
    // A; the call below enters A in place of nullState, and the next two changes enter B and C.
    mForceStates.assign(states.rbegin(), states.rend());
    ChangeState(nullState);
}

bool BaseCharacter::CanUseUltimate() { return ultimateSkillState->CanEnterState(); }

bool BaseCharacter::TryUltimate() {
    if (!CanUseUltimate()) return false;
    ChangeState(ultimateSkillState);
    BattleInfo->AssistPerson();
    return true;
}

int BaseCharacter::UltimateSkillId() const { return ultimateSkillState->SkillId(); }

float BaseCharacter::GravityEfforts() const {
    return stateID() == StateID::DashStateID || stateID() == StateID::UltimateSkillStateID ? 0 : 1;
}

bool BaseCharacter::isTraining() { return GameData::I().CurrentGameMode() == GameMode::TRAINING; }

void BaseCharacter::SetHP(int hp) {
    mHp = hp;
    if (mHp <= 0) {
        if (isTraining())
            mHp = maxHP;
        else
            OnDead();
    }
    // Only the reported share is clamped. At -30 of 100 the share is 0, but mHp stays -30.
    if (!IsAssist()) BattleInfo->UpdateHP(Clamp01(float(mHp) / float(maxHP)));
}

void BaseCharacter::ScaleMaxHP(float factor) {
    // At least 1, since SetHP divides by maxHP and treats 0 health as death.
    maxHP = std::max(1, RoundToInt(float(maxHP) * factor));
    SetHP(maxHP);
}

void BaseCharacter::OnDead() {
    if (mIsDead || BattleManager::I().IsDecided()) return;
    // Must precede mIsDead, because ChangeState ignores a dead fighter.
    ChangeState(deadState);
    // Counted before mIsDead is set, so a count of 1 means this fighter is the last.
    const bool wasLast = BattleInfo->AliveCount() <= 1;
    bodyCollider->SetEnabled(false);
    mIsDead = true;
    if (wasLast) return OnSideDefeated();
    Opponent().ChangeState(Opponent().idleState);
    BattleInfo->SwitchCharacter(1, false);
}

void BaseCharacter::OnWin() {
    for (const Ref<CVSpineAnimator>& each : mAnimators) each->SetPlaySpeed(0);
    SetAnimatorStatus(false);
    ChangeState(winState);
}

void BaseCharacter::Reborn(float percent) {
    bodyCollider->SetEnabled(true);
    // At least 1, or a tiny share would count as death again: 0.001 of 250 rounds to 0 and becomes
    // 1. The state is left alone, and ChangeState works again once mIsDead is cleared.
    SetHP(std::max(1, RoundToInt(float(maxHP) * percent)));
    mIsDead = false;
}

void BaseCharacter::SetKI(float ki) {
    if (ki < KI() && Session::I().OnTutorial) return;
    BattleInfo->TotalKI = std::min(ki, maxKI());
    // UpdateKI reads the pool when the delay ends, so several quick changes all report the latest
    // value.
    After(KiReportDelay, [this] { UpdateKI(); });
}

void BaseCharacter::UpdateKI() {
    if (!IsAssist()) BattleInfo->UpdateKI(KI(), maxKI());
}

void BaseCharacter::RecoveryKI() { SetKI(KI() + KiPerLandedStep); }

void BaseCharacter::LoadLevelPower() {
    const CharacterInfo& level = currentPowerData();
    ChangeAnimationController(level.animatorController);
    // The capacity belongs to the whole side, so a level may raise it but not lower it. It is set
    // before SetKI, which caps at it.
    BattleInfo->TotalMaxKi = std::max(maxKI(), level.maxKI);
    // Tops the pool up to half: with a capacity of 200, 30 becomes 100 and 140 stays.
    SetKI(std::max(KI(), maxKI() / 2));
    // Set before SetHP, which refills from it in training and divides by it for the bar.
    maxHP = level.maxHP;
    SetHP(maxHP);
    LoadStateData();
}

void BaseCharacter::LoadStateData() {
    for (const std::unique_ptr<BasicState>& state : mStates) state->LoadData();
    for (const HitData& hit : currentPowerData().hitDataList) effectSpam->AddNewPrefab(hit.hitFx);
}

bool BaseCharacter::PowerUpLevel() {
    if (isMaxPowerLevel()) return false;
    // Raised first, as previousPowerData looks one level below the current one and would throw at
    // level 0.
    ++currentPowerLevel;
    const CharacterInfo& level = currentPowerData();
    const CharacterInfo& previous = previousPowerData();
    if (level.animatorController != previous.animatorController) ChangeAnimationController(level.animatorController);
    BattleInfo->TotalMaxKi = std::max(maxKI(), level.maxKI);
    // With 80 of 100 health and a new maximum of 150, the line below gives 150 + 80 - 100 = 130.
    maxHP = level.maxHP;
    // The damage taken so far carries over.
    SetHP(level.maxHP + mHp - previous.maxHP);
    LoadStateData();
    audioHandle->LoadAudio(level.soundData);
    return true;
}
