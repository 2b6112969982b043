#include "app/GameManager.h"

#include "app/GameAds.h"
#include "app/GameTracking.h"
#include "app/GlobalInfo.h"
#include "app/SaveNotices.h"
#include "app/Session.h"
#include "data/modes/DailyTaskManager.h"
#include "data/modes/TournamentManager.h"
#include "data/packs/GameIAP.h"
#include "data/player/GameData.h"
#include "data/remote/GameRemoteConfig.h"
#include "data/tables/ConfigDataManager.h"
#include "engine/draw/Camera.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/touch/TouchRouter.h"
#include "framework/audio/AudioHandle.h"
#include "framework/ui/CanvasManager.h"

REGISTER_COMPONENT(GameManager);

namespace {

// In seconds.
constexpr float RemoteConfigPatience = 7;
constexpr float AutoSaveInterval = 5;
constexpr double NewSessionAbsence = 900;
constexpr float TrackingRequestDelay = 0.8f;

// In canvas units.
constexpr float BannerHeight = 70;
// The density that the drag threshold is meant for.
constexpr float ReferenceDpi = 80;
constexpr int MatchesBeforeInterstitials = 2;

// The player borrows a strong fighter for the first fight.
constexpr int FirstFightPlayer = 19;
constexpr int FirstFightOpponent = 0;
// A preference that, when set, replays the first fight on the next start.
constexpr const char* ReplayFirstFightKey = "EditorMenu";

bool HasVisitedMainMenu() { return Session::I().HasVisitMainMenu; }

Routine CRATTCheck() {
    co_await Seconds(TrackingRequestDelay);
    TrackingManager::I().RequestATTracking();
}

}  // namespace

void GameManager::Fields(FieldList& fields) { fields.Add("UICamera", UICamera); }

void GameManager::InitConfigData() {
    *AudioHandle::PlayerVolume = [] { return GameData::I().GetSoundStatus(); };
    mFirstMenu = CanvasManager::Init(GlobalInfo::UIDefaultPath, GlobalInfo::UIFirstMenu,
                                     {std::begin(ScreenIds::Kinds), std::end(ScreenIds::Kinds)});
    ConfigDataManager::I().Init([this] { OnConfigLoaded(); });
}

void GameManager::OnConfigLoaded() {
    AdsManager::EventOnBannerAdsChanged.Subscribe(this, &GameManager::OnBannerChanged);
    const std::initializer_list<ISaveData*> holders{
        &GameAds::I(), &TournamentManager::I(), &DailyTaskManager::I(), &GameTracking::I(),
        &GameIAP::I(), &GameData::I(),          &GameRemoteConfig::I()};
    for (ISaveData* holder : holders) holder->RegisterSaveData();
    SaveGameManager::I().Load();
    GameIAP::I().UpdateOwnedPack();
    GameRemoteConfig::EventUpdateParam.Subscribe(this, &GameManager::OnUpdateParam);
    SetupSystem();
    mFallback = StartRoutine(NextInGame());
    StartRoutine(CRAutoSave());
    StartRoutine(CRSaveChanges());
}

void GameManager::SetupSystem() {
    if (std::exchange(mInited, true)) return;
    TouchRouter::DragThreshold() *= float(RoundToInt(GetPlatform().device.Info().dpi / ReferenceDpi));
    Time::SetVerticalSync(false);
    Time::SetTargetFrameRate(GlobalInfo::MaxFPS_Menu);
}

void GameManager::OnBannerChanged(bool show) {
    CanvasManager::SetAdsBannerSize(false, show ? BannerHeight : 0, eUILayer::Popup);
}

Routine GameManager::NextInGame() {
    co_await Seconds(RemoteConfigPatience);
    GameRemoteConfig::EventUpdateParam.Raise();
}

void GameManager::OnUpdateParam() {
    mFallback.Stop();
    if (std::exchange(mMainMenuPushed, true)) return;
    CanvasManager::Push(GlobalInfo::UIMenuMain);
    SaveNotices::TellDamage();

    GameData& player = GameData::I();
    const bool startsOver = Preferences::GetInt(ReplayFirstFightKey) != 0 || !player.IsDoneTutorialInGame();
    if (startsOver) {
        player.SetMatchCount(0);
        Preferences::SetInt(ReplayFirstFightKey, 0);
    }
    if (startsOver || player.LastSelectFighter()[0] < 0) {
        // The lessons bring the panels back when they end, so a fight without them must not hide them.
        StartRoutine(CRFirstPlay(player.IsDoneTutorialInGame()));
        return;
    }
    if (mFirstMenu) mFirstMenu->Pop();
    UpdateAdThread();
}

Routine GameManager::CRFirstPlay(bool statusShowAvatar) {
    const Until menuShown(HasVisitedMainMenu);
    co_await menuShown;
    // What the start says about a damaged save is read before the fight covers it.
    const Until messageRead([] { return !CanvasManager::IsSpecificUIShown(GlobalInfo::UIPopupMessage); });
    co_await messageRead;
    Session::I().CurrentMission = GlobalInfo::I().GetConfigStoryMode().Data.at(0);
    P1FighterID = {FirstFightPlayer};
    P2FighterID = {FirstFightOpponent};
    GameData::I().SetCurrentGameMode(GameMode::STORY);
    CanvasManager::Push(GlobalInfo::UIMenuPreBattle);

    const auto battleMenu = [] { return CanvasManager::IsSpecificUIShown(GlobalInfo::UIMenuBattle); };
    const Until battleShown([battleMenu] { return bool(battleMenu()); });
    co_await battleShown;
    if (const Ref<FighterPanels> panels = battleMenu().As<FighterPanels>()) panels->ShowFighterPanels(statusShowAvatar);
}

Routine GameManager::CRAutoSave() {
    const Until inMenus([] { return HasVisitedMainMenu() && !Session::I().Battle; });
    while (true) {
        co_await Seconds(AutoSaveInterval);
        co_await inMenus;
        SaveChanges();
    }
}

// What a frame gave or took is handed to the writer when it ends, in one write. After a write that failed, the
// autosave tries again.
Routine GameManager::CRSaveChanges() {
    SaveGameManager& store = SaveGameManager::I();
    while (true) {
        co_await EndOfFrame();
        store.TakeFinishedWrites();
        if (store.HasChanges() && !store.IsWriteFailing())
            SaveChanges();
        else if (store.IsWriteFailing())
            TellWriteFailure();
    }
}

void GameManager::SaveChanges() {
    SaveGameManager::I().Save();
    TellWriteFailure();
}

// The player hears of a failed write in the menus: the autosave tries again there after a battle.
void GameManager::TellWriteFailure() {
    if (HasVisitedMainMenu() && !Session::I().Battle) SaveNotices::TellWriteFailure();
}

void GameManager::OnApplicationPause(bool paused) {
    if (paused) {
        DailyTaskManager::I().AddCounterOutGameOnDay();
        SaveOnInterrupt();
        // A suspended game may be ended without another word.
        SaveGameManager::I().Flush();
        if (mInited) mLastInterruptTime = Utility::GetCurrentTimeSecond();
        return;
    }
    mSaveInInterrupt = false;
    if (mLastInterruptTime > 0 && HasVisitedMainMenu() &&
        Utility::GetCurrentTimeSecond() - mLastInterruptTime > NewSessionAbsence)
        GameTracking::TrackGameSession();
}

void GameManager::OnApplicationFocus(bool focused) {
    if (focused)
        mSaveInInterrupt = false;
    else
        SaveOnInterrupt();
}

void GameManager::OnApplicationQuit() {
    DailyTaskManager::I().AddCounterOutGameOnDay();
    // A window plays on without the focus, so the save made when it lost that may be out of date.
    if (!World::I().IsSuspended()) mSaveInInterrupt = false;
    SaveOnInterrupt();
    SaveGameManager::I().Flush();
}

void GameManager::SaveOnInterrupt() {
    if (mInited && !std::exchange(mSaveInInterrupt, true))
        SaveGameManager::I().Save(/*mandatory=*/true, /*optional=*/false, /*hasBackup=*/false);
}

void GameManager::UpdateAdThread() {
    if (std::exchange(*NeedUpdateAdThread, false)) GameAds::I().UpdateAdThread();
}

int GameManager::RandomAILevel() {
    const GameMode mode = GameData::I().CurrentGameMode();
    const GameDifficult difficulty =
        mode == GameMode::STORY ? Session::I().CurrentMission.AILevel : GameData::I().GetDifficulty(mode);
    return Random::Pick(ConfigDataManager::configAI->GetAiLevel(difficulty))->id;
}

int GameManager::RandomFighter(bool allowLocked, int p1) {
    std::vector<int> ids = allowLocked ? *ConfigDataManager::availableFighters : GameData::I().GetUnlockedFighters();
    std::erase(ids, p1);
    return Random::Pick(ids);
}

bool GameManager::CanShowInterstitial() {
    return !GameRemoteConfig::I().RemoveInterstitial && GameData::I().GetMatchCount() >= MatchesBeforeInterstitials &&
           !GameIAP::I().IsRemoveAdsOffer();
}

void GameManager::ATTCheck() {
    if (!std::exchange(*attChecked, true)) TrackingManager::I().StartRoutine(CRATTCheck());
}
