// Runs one battle, from the pre-battle screen's hand-over to the recorded result: it builds the arena and both
// sides, plays the intro, raises the damage every 20 s and offers one revive. It lives in the battle scene.
#pragma once

#include <span>

#include "app/Session.h"
#include "battle/BattleHud.h"
#include "battle/BattleInformation.h"
#include "engine/assets/Template.h"
#include "framework/core/Singleton.h"

class BaseSkill;
class MapInfo;
class TouchControls;

class BattleManager : public ManualSingletonMono<BattleManager>, public BattleStats {
public:
    static constexpr const char* ScenePath = "Scenes/Battle";

    void Fields(FieldList& fields) override;
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    void StartActionPhase();
    void OnDoneTutorial() { StartRoutine(StartFight()); }
    void OnPause();
    void OnResume();
    // Takes the battle scene away at the end of the frame.
    void Unload();

    void BattleEnd(bool isWin);
    // From the first knock-out until a revive. Nothing can hurt the winner meanwhile.
    bool IsDecided() const { return mIsDecided; }
    bool IsReborned() const { return !CanReborn; }
    void Reborn();

    bool CheckEndSurvivalMode() const;
    void ShowNewEnemy();
    int GetDefeatNumber() const { return defeatNumber; }
    int RemainFighter() const { return int(mRemainFighters.size()); }
    void ChangePlayer(int fighterId);
    void Replay();

    // Both sides stand in the arena.
    bool HasFighters() const { return !PlayerInfo.CharacterList.empty() && !NPCInfo.CharacterList.empty(); }
    BaseCharacter& Player() const;
    BaseCharacter& Npc() const;
    BattleHud& Hud() { return mHud ? *mHud : mNoHud; }
    // From the first step of the intro on.
    bool FightStarted() const { return mFightStarted; }
    // Seconds, not counting those under a popup.
    float FightTime() const { return mFightTime; }
    float GlobalDamageModifier() const { return mGlobalDamageModifier; }

    Ref<TouchControls> touchRig;
    Ref<CharacterIndicator> P1Indicator;
    Ref<CharacterIndicator> P2Indicator;
    // Run once far above the arena, so that the first real skill finds everything loaded.
    TemplateOf<BaseSkill> bullet;
    Template particleBullet;

    BattleInformation PlayerInfo;
    BattleInformation NPCInfo;
    Ref<MapInfo> currentMap;
    int defeatNumber = 0;

private:
    // In BattleSetup.cpp.
    Routine CRStartActionPhase();
    static void MaybeShowInterstitial();
    // The battle does not wait for the ad.
    static void ShowFullCallBack() {}
    void InitBattle();
    void AbandonBattle(const std::string& problem);
    void CreateArena();
    void CreatePlayer();
    void CreateNPC();
    void CreateSide(BattleInformation& side, std::span<const int> lineUp);
    // Puts a new fighter into that place of the side's list, or at its end.
    BaseCharacter& CreateFighter(BattleInformation& side, size_t slot, int fighterId);
    void Init2ndTime(bool reinit);
    Routine SpawnSkillInit();
    void CreateBullet();

    Routine StartFight();
    void StartFightCallback();
    void EscalateDamage();
    Routine CRShowNewEnemy();
    Routine ShowOrHideControls();

    Ref<BattleHud> mHud;
    BattleHud mNoHud;
    // Ids not yet used in this battle, from which survival draws its opponents.
    std::vector<int> mRemainFighters;
    // Seconds to the next escalation; at 0 or less none is pending.
    float mX2DamageTimeCount = -1;
    float mGlobalDamageModifier = 1;
    bool mFightStarted = false;
    bool mIsDecided = false;
};
