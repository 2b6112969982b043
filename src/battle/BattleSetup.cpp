// The part of BattleManager that builds the battle: the HUD, the arena, the two sides and the warm-up.
#include "app/GameAds.h"
#include "app/GameManager.h"
#include "app/GlobalInfo.h"
#include "battle/BattleManager.h"
#include "battle/arena/CharacterIndicator.h"
#include "battle/arena/MapInfo.h"
#include "battle/camera/BattleCamera.h"
#include "battle/fighter/BaseCharacter.h"
#include "battle/skill/BaseSkill.h"
#include "data/player/GameData.h"
#include "data/remote/GameRemoteConfig.h"
#include "data/tables/ConfigDataManager.h"
#include "engine/assets/NamedPictures.h"
#include "engine/assets/Resources.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "framework/ui/BaseUIMenu.h"
#include "framework/ui/CanvasManager.h"

namespace {

// The tournament's ring, which is also the first fight's.
constexpr int RingArena = 2;
// The rate of the pre-battle ad is out of this many.
constexpr int AdRateScale = 100000;
constexpr float SettleSeconds = 0.1f;
constexpr float WarmUpGap = 0.25f;
// Where no fighter and no camera reaches.
constexpr Vec2 WarmUpPlace{0, 1000};

// The draw serves only the modes without an arena of their own. A story mission's arena comes from
// its data, so `CreateArena` checks the range of whatever is returned.
int ChooseArena() {
    const int drawn = Random::Range(0, ConfigDataManager::configBattleMap->Count());
    switch (GameData::I().CurrentGameMode()) {
        case GameMode::STORY: return GameData::I().GetMatchCount() == 1 ? RingArena : Session::I().CurrentMission.MapId;
        case GameMode::TOURNAMENT: return RingArena;
        default: return drawn;
    }
}

// Keeps the order of the table's level names, one entry for each.
std::vector<CharacterInfo> LoadLevels(int fighterId) {
    std::vector<CharacterInfo> levels;
    for (const std::string& name : ConfigDataManager::Fighter(fighterId).GetLevelData())
        levels.push_back(CharacterInfo::Load(name));
    return levels;
}

// A side shares one pool of energy, the sum of what its fighters hold at their present power
// level, and the current fighter receives it. Fighters of 100 and 125 make a pool of 225, and a
// half start gives 112, as the division is between integers.
void FillPool(BattleInformation& side, bool full) {
    int capacity = 0;
    for (const Ref<BaseCharacter>& fighter : side.CharacterList)
        capacity += RoundToInt(fighter->currentPowerData().maxKI);
    side.TotalMaxKi = float(capacity);
    side.CurrentCharacter()->SetKI(float(full ? capacity : capacity / 2));
}

// Compares the ids of the two line-ups; a single common fighter is enough.
bool ShareAFighter(const BattleInformation& one, const BattleInformation& other) {
    const auto id = [](const Ref<BaseCharacter>& fighter) { return fighter->CharacterId; };
    return std::ranges::find_first_of(one.CharacterList, other.CharacterList, {}, id, id) != one.CharacterList.end();
}

}  // namespace

void BattleManager::StartActionPhase() {
    mFightStarted = false;
    mFightTime = 0;
    StartRoutine(CRStartActionPhase());
}

Routine BattleManager::CRStartActionPhase() {
    // The callback is empty because the loop below asks once a frame whether the tables are ready.
    // Nothing further down can run without them.
    ConfigDataManager::I().Init([] {});
    while (!ConfigDataManager::I().InitDone()) co_await NextFrame();

    CanvasManager::PopAllLayer(eUILayer::Menu);
    mHud = CanvasManager::Push(GlobalInfo::UIMenuBattle).As<BattleHud>();
    try {
        // Throws when the arena does not exist or a side ends up empty. Returning after the catch
        // keeps `StartFight` from reaching for fighters that were never made.
        InitBattle();
    } catch (const std::exception& problem) {
        AbandonBattle(problem.what());
        co_return;
    }
    // The counters show once behind the pre-battle screen, so that the first real hit does not wait for them.
    Hud().OnHitCount(true);
    Hud().OnHitCount(false);
    // Gives the counters a frame before they are hidden again below.
    co_await NextFrame();

    MaybeShowInterstitial();
    Hud().ForceHideHitCounts();
    co_await Seconds(SettleSeconds);
    StartRoutine(StartFight());
}

void BattleManager::MaybeShowInterstitial() {
    const GameRemoteConfig& remote = GameRemoteConfig::I();
    // A draw from 0 to 99999 must fall below the rate: 25000 shows the ad before about one battle
    // in four, and 0 before none.
    if (!remote.PreBattleAdsFeature || Random::Range(0, AdRateScale) >= remote.GetPrebattleAdsRate()) return;
    if (!GameManager::CanShowInterstitial()) return;
    if (remote.IsShowLoadingPopup) return GameAds::ShowFull(ShowFullCallBack, GlobalInfo::UIMenuBattle);
    Time::SetScale(0);
    // Time stands still until this callback, which restores it whether or not the ad was shown.
    AdsManager::I().ShowInterstitial([](bool) { Time::SetScale(1); }, "start", "start");
}

// The order matters. The fighters are placed at the arena's spawn points, so the arena comes
// first, and each one strikes its id from the pool, so the pool is filled before them.
// `Init2ndTime` needs both sides.
void BattleManager::InitBattle() {
    AdsManager::I().HideBanner();
    PlayerInfo.SetSide(true);
    NPCInfo.SetSide(false);
    CreateArena();
    mRemainFighters = *ConfigDataManager::availableFighters;
    CreatePlayer();
    CreateNPC();
    Init2ndTime(false);
    BattleCamera::I().Init(currentMap);
    const bool escalates =
        GameData::I().CurrentGameMode() != GameMode::TRAINING && GameData::I().IsDoneTutorialInGame();
    // A value of -1 keeps `EscalateDamage` idle for the whole battle, as in training and until the
    // tutorial is done.
    mX2DamageTimeCount = escalates ? GlobalInfo::x2DamageTime : -1;
    // The warm-up runs beside the rest of the start, which does not wait for it.
    StartRoutine(SpawnSkillInit());
}

void BattleManager::AbandonBattle(const std::string& problem) {
    Log::Error("The battle cannot start: {}", problem);
    // The scene goes only at the end of the frame, so this object can still put the menus back
    // below.
    Unload();
    CanvasManager::PopAllLayer(eUILayer::AlwaysOnTop);
    CanvasManager::PopAllLayer(eUILayer::Menu);
    // The main menu goes in before the message, which is then pushed over it.
    CanvasManager::Push(GlobalInfo::UIMenuMain);
    CanvasManager::Push(GlobalInfo::UIPopupMessage, {"Error", "The battle cannot start: " + problem, Action()});
}

void BattleManager::CreateArena() {
    const int index = ChooseArena();
    const ConfigBattleMap& arenas = *ConfigDataManager::configBattleMap;
    if (index < 0 || index >= arenas.Count()) throw std::runtime_error(fmt::format("there is no arena {}", index));
    const std::string path = fmt::format(GameConfig::MAP_PATH, arenas.records[index].prefab);
    // Created in the battle's own scene, so that `Unload` takes the arena away too.
    const Ref<Object> arena = Resources::LoadTemplateOf<MapInfo>(path).Instantiate(Obj().Scene());
    arena->SetPosition({});
    currentMap = arena->GetComponent<MapInfo>();
}

void BattleManager::CreatePlayer() { CreateSide(PlayerInfo, GameManager::I().P1FighterID); }

void BattleManager::CreateNPC() { CreateSide(NPCInfo, GameManager::I().P2FighterID); }

// Builds the line-up in order, each fighter appended at the end of the list. Assists are created
// in full but hidden. An empty result throws, which `CRStartActionPhase` turns into an abandoned
// battle.
void BattleManager::CreateSide(BattleInformation& side, std::span<const int> lineUp) {
    side.Reset();
    for (const int id : lineUp) {
        // A negative id marks an empty place in the line-up.
        if (id < 0) continue;
        BaseCharacter& fighter = CreateFighter(side, side.CharacterList.size(), id);
        if (fighter.IsAssist()) fighter.HideCharacter();
    }
    if (side.CharacterList.empty()) throw std::runtime_error("a side has no fighter");
    side.ShowTeam();
}

BaseCharacter& BattleManager::CreateFighter(BattleInformation& side, size_t slot, int fighterId) {
    // The HUD shows the fighter's figure as it calls its ultimate, and the count of its hits; only tables name these,
    // so they are named here with what the fighter's templates name, to be read before they are first seen.
    const NamedPictures named;
    const ConfigFighterRecord* record = ConfigDataManager::configFighter->GetRecord(fighterId);
    if (record && record->avatar_full) NamedPictures::Note(record->avatar_full);
    for (const Sprite& words : GlobalInfo::I().Hits)
        if (words) NamedPictures::Note(words);

    // The side is recognised by its address, so callers must pass one of the two members and not a
    // copy.
    const bool isPlayer = &side == &PlayerInfo;
    // Done for both sides, so survival draws neither the player's fighter nor an opponent already
    // seen. An id that is not in the pool changes nothing.
    std::erase(mRemainFighters, fighterId);
    std::vector<CharacterInfo> levels = LoadLevels(fighterId);
    const Template body = Resources::LoadTemplateOf<BaseCharacter>(isPlayer ? GameConfig::PLAYER_PREFAB_PATH
                                                                            : GameConfig::NPC_PREFAB_PATH);
    BaseCharacter& fighter = *body.Instantiate(Obj().Scene())->GetComponent<BaseCharacter>();

    // Grows the list when the place lies beyond its end and never shrinks it. A place already
    // taken is overwritten, as `ChangePlayer` needs.
    side.CharacterList.resize(std::max(side.CharacterList.size(), slot + 1));
    side.CharacterList[slot] = fighter;
    fighter.InitFighter(fighterId, side, isPlayer ? NPCInfo : PlayerInfo, std::move(levels));
    fighter.Obj().SetPosition((isPlayer ? currentMap->p1SpawmPoint : currentMap->p2SpawmPoint)->Position());
    return fighter;
}

void BattleManager::Init2ndTime(bool reinit) {
    // Or the opponent would wait for the fight with its back turned.
    Npc().ForceFacingEnemy();
    // The indicators are needed only when the same fighter stands on both sides and the two could
    // be confused.
    if (ShareAFighter(PlayerInfo, NPCInfo)) {
        PlayerInfo.SetIndicator(P1Indicator);
        NPCInfo.SetIndicator(P2Indicator);
    }
    // A new survival opponent leaves the player's energy as it was. Otherwise the booster decides
    // between a full pool and half of one, while the opponent begins with half each time.
    if (!reinit) FillPool(PlayerInfo, GameData::I().IsBoosterEnabled(BoosterType::KI));
    FillPool(NPCInfo, false);
}

// Spreads the warm-up over several frames instead of loading everything in one.
Routine BattleManager::SpawnSkillInit() {
    co_await NextFrame();
    CreateBullet();
    co_await Seconds(WarmUpGap);
    CreateBullet();
    co_await NextFrame();
    if (particleBullet) particleBullet.Instantiate(Obj())->SetPosition(WarmUpPlace);
}

void BattleManager::CreateBullet() {
    if (!bullet) return;
    const Ref<Object> copy = bullet.Instantiate(Obj());
    copy->SetPosition(WarmUpPlace);
    // The skill needs an owner, so the player's side must exist before the warm-up.
    copy->GetComponent<BaseSkill>()->StartSkill(Player());
}
