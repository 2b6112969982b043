/*
 * Prepares a battle from the line-ups in GameManager as soon as the screen is enabled, then hands
 * over to a routine that removes the old battle, loads the new one and closes the screen. The
 * order in OnEnable matters: empty opponent slots are filled before the portraits are shown, and
 * the free try is judged by the remembered selection before the routine replaces it. The routine's
 * handle is shared between showings, so a new one can stop a load that is still under way.
 */
#include "screens/battle/PreBattleMenu.h"

#include "app/GameManager.h"
#include "app/GameTracking.h"
#include "app/GlobalInfo.h"
#include "battle/BattleManager.h"
#include "data/modes/DailyTaskManager.h"
#include "data/player/GameData.h"
#include "data/tables/ConfigDataManager.h"
#include "engine/base/Random.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ads/AdsManager.h"
#include "framework/ui/CanvasManager.h"

REGISTER_COMPONENT(PreBattleMenu);

namespace {

constexpr float ShortestStaySeconds = 1;
constexpr float CloseDelay = 0.1f;
constexpr float PortraitScale = 1.2f;

RunLocal<RoutineHandle> sLoading;

// Fills the opponent slots that are still negative and face a filled player slot. With fighters 1,
// 2 and 3 available, players {1, -1} and opponents {-1, -1}, slot 0 draws 2 or 3 and slot 1 stays
// empty.
void DrawOpponents(const GameManager::LineUp& players, GameManager::LineUp& opponents) {
    // A copy, because the erasing below must not shrink the shared list.
    std::vector<int> candidates = *ConfigDataManager::availableFighters;
    for (const int id : players) std::erase(candidates, id);
    for (const int id : opponents) std::erase(candidates, id);
    for (size_t slot = 0; slot < players.size(); ++slot) {
        if (players[slot] < 0 || opponents[slot] >= 0) continue;
        // With no one else left, it is a mirror match.
        opponents[slot] = candidates.empty() ? players[slot] : Random::Pick(candidates);
        // Keeps a later slot from drawing the same fighter again.
        std::erase(candidates, opponents[slot]);
    }
}

bool HasChosenBefore() { return GameData::I().LastSelectFighter()[0] >= 0; }

// Uses up one free try when at least one chosen fighter is still locked, however many are. Empty
// slots do not count, and the very first fight costs nothing because its fighter is lent.
void BookFreeTry(const GameManager::LineUp& players) {
    const auto isLocked = [](int id) { return id >= 0 && !GameData::I().IsUnlockedFighter(id); };
    if (!HasChosenBefore() || std::ranges::none_of(players, isLocked)) return;
    DailyTaskManager::I().UseFreeTry();
    Session::I().FreeTryAdsActivated = false;
}

void ShowFighter(int id, const std::vector<Ref<Image>>& portraits, Text& name) {
    // Hiding the frames first means that an unknown id leaves no portrait of an earlier battle
    // behind.
    for (const Ref<Image>& portrait : portraits) portrait->Obj().Parent()->SetActive(false);
    // An id that the roster lacks is the battle's to report.
    const ConfigFighterRecord* record = ConfigDataManager::configFighter->GetRecord(id);
    name.SetText(record ? record->name : "");
    if (!record) return;

    Image& portrait = *portraits.at(0);
    portrait.Obj().Parent()->SetActive(true);
    portrait.sprite = record->avatar_full;
    // The native size comes from the sprite, so the sprite has to be set before this.
    portrait.SetNativeSize(PortraitScale * CanvasManager::ScreenScale());
    // The sprite's own pivot centres the figure across the frame, and 0 puts its lower edge on the
    // anchor.
    portrait.Rect().SetPivot({portrait.sprite->pivot.x, 0});
    portrait.Rect().SetAnchoredPosition({});
}

// A versus or tournament match advances its daily mission and counts as a battle, another mode
// such as story counts as a battle alone, and training does neither.
void CountMatch() {
    const GameMode mode = GameData::I().CurrentGameMode();
    if (mode == GameMode::VERSUS) DailyTaskManager::I().UpdateMissionProgress(DailyMission::Versus, 1);
    if (mode == GameMode::TOURNAMENT) DailyTaskManager::I().UpdateMissionProgress(DailyMission::Tournament, 1);
    if (mode != GameMode::TRAINING) GameData::I().StartBattle();
}

// The first fight's fighter is only lent, so the player's first own one is remembered instead.
void RememberSelection() {
    GameData& player = GameData::I();
    if (HasChosenBefore()) return player.SetLastSelectFighter(GameManager::I().P1FighterID);
    // Takes the first unlocked fighter in table order. If none is unlocked nothing is remembered,
    // and the next fight is treated as the first again.
    for (const ConfigFighterRecord& record : ConfigDataManager::configFighter->records)
        if (player.IsUnlockedFighter(record.id)) return player.SetLastSelectFighter(std::array{record.id});
}

// The time spent loading counts towards earliestStart: a load of 0.4 seconds is followed by a wait
// of about 0.6, one of 3 seconds by none.
Routine CRLoadBattleScene(double earliestStart) {
    AdsManager::I().HideBanner();
    if (BattleManager::IsInstanceValid()) {
        CanvasManager::Pop(GlobalInfo::UIMenuBattle);
        BattleManager::I().Unload();
    }
    // Unloading may take several frames. Loading before the old instance is gone could make
    // Instance() below return the battle that is on its way out.
    co_await NextFrame();
    while (BattleManager::IsInstanceValid()) co_await NextFrame();
    World::I().LoadScene(BattleManager::ScenePath);
    // Held as a Ref so that the wait below can notice when the battle disappears.
    const Ref<BattleManager> battle = BattleManager::Instance();
    while (Time::PreciseNow() <= earliestStart) co_await NextFrame();

    CanvasManager::SetRenderCamera(nullptr);
    battle->StartActionPhase();
    RememberSelection();
    GameTracking::TrackPlayMode();
    while (battle && !battle->FightStarted()) co_await NextFrame();
    // A battle that could not start has led back to the menu.
    if (!battle) co_return;

    co_await Seconds(CloseDelay);
    CanvasManager::PopAllLayer(eUILayer::AlwaysOnTop);
    Time::SetTargetFrameRate(GlobalInfo::MaxFPS_AP);
}

}  // namespace

void PreBattleMenu::Fields(FieldList& fields) {
    BaseUIMenu::Fields(fields);
    fields.Add("P1Image", P1Image);
    fields.Add("P2Image", P2Image);
    fields.Add("PlayerNameText", PlayerNameText);
    fields.Add("NPCNameText", NPCNameText);
}

void PreBattleMenu::OnEnable() {
    GameManager& game = GameManager::I();
    // Writes into GameManager's own line-up, so the opponents shown here are the ones the battle
    // finds there.
    DrawOpponents(game.P1FighterID, game.P2FighterID);
    BookFreeTry(game.P1FighterID);
    ShowFighter(game.P1FighterID[0], P1Image, *PlayerNameText.at(0));
    ShowFighter(game.P2FighterID[0], P2Image, *NPCNameText.at(0));

    // On the start-up object, so that it goes on when this screen closes.
    sLoading->Stop();
    *sLoading = game.StartRoutine(CRLoadBattleScene(Time::PreciseNow() + ShortestStaySeconds));
    CountMatch();
}
