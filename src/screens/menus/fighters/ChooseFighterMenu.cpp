/*
 * Keeps one fighter of the roster in focus and turns its ownership and price type into the buttons
 * on show. Awake builds the cells once; each Init resets them, focuses the last selected fighter
 * and runs OnRosterChanged, which sorts, repaints, updates the buttons and scrolls. Unlocks, price
 * changes and a renewed free try go through OnRosterChanged again, while a tap on a cell only
 * moves the focus. Starting a fight hands the focused fighter to GameManager and leads to the
 * tournament or the pre-battle screen.
 */
#include "screens/menus/fighters/ChooseFighterMenu.h"

#include "app/GameAds.h"
#include "app/GameManager.h"
#include "app/GameTracking.h"
#include "app/GlobalInfo.h"
#include "app/Session.h"
#include "data/modes/TournamentManager.h"
#include "data/packs/PackageInfo.h"
#include "data/player/GameData.h"
#include "data/remote/GameRemoteConfig.h"
#include "data/tables/ConfigDataManager.h"
#include "engine/base/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "framework/audio/AudioManager.h"
#include "screens/battle/tutorial/MenuTutorial.h"
#include "screens/menus/common/MenuButtons.h"
#include "screens/menus/common/Navigation.h"
#include "screens/menus/common/WatchAd.h"
#include "screens/menus/fighters/FighterChooseAvatar.h"
#include "screens/menus/fighters/FighterPreview.h"
#include "screens/menus/fighters/FighterStats.h"
#include "screens/menus/fighters/FighterUnlock.h"
#include "screens/menus/fighters/FighterUnlockButton.h"
#include "screens/menus/fighters/FreeTryButton.h"
#include "screens/menus/modes/CheatNPCPopup.h"
#include "screens/menus/story/StoryModeMenu.h"
#include "screens/store/EffectTimeCounterAds.h"
#include "screens/store/tiles/IAPStoreItem.h"

REGISTER_COMPONENT(ChooseFighterMenu);

namespace {

// The story's last stage once all are won.
const StoryModeMission& NextStage() {
    const std::vector<StoryModeMission>& stages = GlobalInfo::I().GetConfigStoryMode().Data;
    // The progress doubles as the index of the next stage. With 10 stages, progress 4 gives index
    // 4, and progress 10 is held at index 9. An empty list makes at() throw.
    return stages.at(std::min(size_t(GameData::I().GetStoryModeProgress()), stages.size() - 1));
}

}  // namespace

void ChooseFighterMenu::Fields(FieldList& fields) {
    BaseUIMenu::Fields(fields);
    fields.Add("Cell", Cell);
    fields.Add("Roster", Roster);
    fields.Add("TitlePopup", TitlePopup);
    fields.Add("NameText", NameText);
    fields.Add("BigAvatar", BigAvatar);
    fields.Add("P1", P1);
    fields.Add("Stats", Stats);
    fields.Add("FightButton", FightButton);
    fields.Add("QuickFightButton", QuickFightButton);
    fields.Add("BackButton", BackButton);
    fields.Add("FreeTry_FightButton", FreeTry_FightButton);
    fields.Add("LoadingIconAdsTry", LoadingIconAdsTry);
    fields.Add("BuyRow", BuyRow);
    fields.Add("PackItem", PackItem);
    fields.Add("HolderBooster", HolderBooster);
}

void ChooseFighterMenu::Awake() {
    AddConfigFighters();
    // UpdateSelectButton moves the two buttons between these places, so both have to be read
    // before its first run.
    buyButtonOriginPosition = RectTransform::Of(BuyRow->Obj()).AnchoredPosition();
    trialButtonOriginPosition = RectTransform::Of(FreeTry_FightButton->Obj()).AnchoredPosition();
    BindGuardedButton(FightButton, this, &ChooseFighterMenu::OnFightButtonClicked);
    BindGuardedButton(QuickFightButton, this, &ChooseFighterMenu::QuickFight);
    BindGuardedButton(BackButton, this, &ChooseFighterMenu::GoBack, MenuSoundIndex::BACK);
    BindGuardedButton(FreeTry_FightButton->button, this, &ChooseFighterMenu::OnFreeTryClicked, MenuSoundIndex::None);
    FreeTry_FightButton->onRenewed.Subscribe(this, &ChooseFighterMenu::OnRosterChanged);
}

void ChooseFighterMenu::AddConfigFighters() {
    const bool byRank = GameRemoteConfig::I().IsShowRank;
    for (const ConfigFighterRecord& fighter : ConfigDataManager::configFighter->records) {
        if (!fighter.IsValid()) continue;
        const auto cell = Cell.Instantiate(Roster->Content->Obj())->GetComponent<FighterChooseAvatar>();
        cell->SetData(fighter, byRank);
        BindGuardedButton(
            cell->FighterButton, this, [this, id = fighter.id] { OnAvatarClicked(id); }, MenuSoundIndex::CHOOSE);
        Fighter.push_back(cell);
    }
}

void ChooseFighterMenu::OnEnable() {
    GameData::EventOnCharacterUnlocked.Subscribe(this, &ChooseFighterMenu::OnRosterChanged);
    GameRemoteConfig::EventOnFighterPricesChanged.Subscribe(this, &ChooseFighterMenu::OnRosterChanged);
}

void ChooseFighterMenu::OnDisable() {
    GameData::EventOnCharacterUnlocked.Unsubscribe(this);
    GameRemoteConfig::EventOnFighterPricesChanged.Unsubscribe(this);
}

void ChooseFighterMenu::Init(const ScreenParams& initParams) {
    // The number of parameters alone decides the view; the value of the first is not looked at.
    // The title, if given, is the second.
    isFighterView = initParams.Size() > 0;
    TitlePopup->SetText(initParams.GetOr<std::string>(1, "SELECT FIGHTER"));
    AudioManager::I().PlayMusic(MusicIndex::MAIN);
    GameAds::I().RefreshBanner();
    HolderBooster->SetActive(FreeTryButton::ModeAllowsTries());
    // The cells live on from one Init to the next, so the focus and greying left by the last
    // showing are cleared first.
    for (const Ref<FighterChooseAvatar>& cell : Fighter) cell->ForceReset();
    FocusId(GameData::I().LastSelectFighter()[0]);
    OnRosterChanged();
}

void ChooseFighterMenu::HandleSafeChoice() { BackButton->Press(); }

// Needs a fighter in focus, which is why Init calls FocusId first. The scroll comes last because
// sorting may have moved the focused cell.
void ChooseFighterMenu::OnRosterChanged() {
    SortUI();
    Refresh();
    UpdateSelectButton();
    ScrollToFocus();
}

void ChooseFighterMenu::SortUI() {
    // False sorts before true, so the pair puts an owned fighter with key 9 ahead of a locked one
    // with key 1. Cells with equal pairs keep their present order.
    std::ranges::stable_sort(Fighter, {}, [](const Ref<FighterChooseAvatar>& cell) {
        return std::pair(!cell->IsUnlocked(), cell->SortKey());
    });
    // Sending each cell to the end in turn leaves the siblings in the order of the list.
    for (const Ref<FighterChooseAvatar>& cell : Fighter) cell->Obj().SetAsLastSibling();
}

void ChooseFighterMenu::Refresh() {
    // The main menu's view shows no trial marks on its cells, even while a free try is available.
    const bool canTry = FreeTryButton::IsAvailable() && !isFighterView;
    for (const Ref<FighterChooseAvatar>& cell : Fighter) {
        cell->UpdateStatus(canTry);
        cell->SetFocused(cell->FighterData == mFocused);
    }
}

void ChooseFighterMenu::ScrollToFocus() {
    // The cells may just have been reordered, and the scroll needs their new positions, so the
    // layout is brought up to date here instead of waiting for its usual turn.
    Canvas::LayOutNow();
    for (const Ref<FighterChooseAvatar>& cell : Fighter)
        if (cell->FighterData == mFocused) Roster->ScrollIntoView(cell->Obj());
}

void ChooseFighterMenu::FocusId(int id) {
    mFocused = ConfigDataManager::configFighter->GetRecord(id);
    // An id without a row, such as one left by an older selection, falls back to the first owned
    // fighter. That id is taken from a row of the same table, which is what ends the recursion.
    if (!mFocused) return FocusId(FindNextFocusId());
    NameText->SetText(mFocused->name);
    BigAvatar->sprite = mFocused->avatar_full;
    Stats->Show(*mFocused);
    P1->Show(*mFocused);
}

int ChooseFighterMenu::FindNextFocusId() { return FirstOwnedFighter().id; }

// Leaves out the sorting and scrolling of OnRosterChanged: a tap changes neither ownership nor
// sort keys, so the roster stays where the player is touching it.
void ChooseFighterMenu::OnAvatarClicked(int id) {
    FocusId(id);
    UpdateSelectButton();
    Refresh();
}

void ChooseFighterMenu::UpdateSelectButton() {
    const bool owned = GameData::I().IsUnlockedFighter(mFocused->id);
    const CurrencyType route = mFocused->price_type;
    // Decides only whether the button is shown. Whether a try can be taken right now is asked
    // separately below, where it settles which button gets the better place.
    const bool showsTry = !owned && FreeTryButton::CanBeTried(route) && FreeTryButton::ModeAllowsTries();
    FightButton->SetActive(owned);
    QuickFightButton->SetActive(owned && isFighterView);
    FreeTry_FightButton->SetActive(showsTry);
    FreeTry_FightButton->UpdateTrialText();
    BuyRow->Bind(*mFocused, *this);
    UpdatePackItem(!owned && route == CurrencyType::REAL_MONEY);

    // The place under the thumb goes to the free try while there is one to take.
    const bool tryFirst = (showsTry && FreeTryButton::IsAvailable()) || route == CurrencyType::COMING_SOON;
    // The two buttons trade places as a pair: either both stand where the layout put them or each
    // stands in the other's place, so they never share one. A fighter that is coming soon keeps
    // the original layout even without a try.
    RectTransform::Of(BuyRow->Obj())
        .SetAnchoredPosition(tryFirst ? buyButtonOriginPosition : trialButtonOriginPosition);
    RectTransform::Of(FreeTry_FightButton->Obj())
        .SetAnchoredPosition(tryFirst ? trialButtonOriginPosition : buyButtonOriginPosition);
    TutorialFight();
}

void ChooseFighterMenu::TutorialFight() { MenuTutorial::Offer(*this, eTutorialUIStep::ChooseFight); }

void ChooseFighterMenu::UpdatePackItem(bool show) {
    // Stays null when the fighter is owned, is not sold for real money, or is held by no pack but
    // the universal one. The tile is hidden in each of these cases.
    const PackageInfo* pack =
        show ? FighterUnlock::FindPack(mFocused->id, FighterUnlock::Packs::ButUniversal) : nullptr;
    PackItem->SetActive(pack != nullptr);
    if (!pack) return;
    PackItem->SetPackName(pack->PackageName, this);
    PackItem->UpdateUI();
}

void ChooseFighterMenu::OnFreeTryClicked() {
    // A try that has already been earned goes straight to a fight, without another ad. The main
    // menu's view takes the quick fight, which also selects the story's next stage.
    if (Session::I().FreeTryAdsActivated)
        (isFighterView ? QuickFightButton : FightButton)->Press();
    else
        ShowAdsFreeTry();
}

void ChooseFighterMenu::ShowAdsFreeTry() {
    // The id is fixed when the ad is asked for. The focus may have moved by the time the reward
    // arrives, and the try belongs to the fighter it was offered for.
    const int id = mFocused->id;
    const auto lend = [this, id] {
        Session::I().FreeTryAdsActivated = Session::I().IsFreeTryFighter = true;
        // GoFight reads the fighter from the focus, so the focus has to return to the lent fighter
        // before the button is pressed.
        FocusId(id);
        FightButton->Press();
        GameTracking::TrackTrialChar(id);
    };
    WatchAd(*this, LoadingIconAdsTry,
            {.location = UIIdentifier + "_trial", .itemType = fmt::format("trial_{}", id), .onEarned = lend});
}

void ChooseFighterMenu::QuickFight() {
    // Replaces a stage chosen earlier on the map, and has to come before GoFight, which picks the
    // opponent from the current mission in story mode.
    StoryModeMenu::SetNextMission(NextStage());
    GoFight();
}

void ChooseFighterMenu::GoFight() {
    GameManager& game = GameManager::I();
    game.P1FighterID[0] = mFocused->id;
    if (GameData::I().CurrentGameMode() == GameMode::TOURNAMENT) {
        // The mode is saved, so the main menu's view can be opened in the middle of a tournament. That one goes on.
        TournamentManager& tournament = TournamentManager::I();
        // From the ordinary view a tournament is entered anew even if one is running. From the
        // main menu's view a running one is kept, and the fighter chosen here is not passed to it.
        if (!isFighterView || !tournament.IsInTournament()) tournament.EnterTournament(game.P1FighterID);
        GoTo(*this, GlobalInfo::UIMenuTournament);
        return;
    }
    // Reached only outside tournaments; the branch above leaves without setting a second fighter.
    game.P2FighterID[0] = ChooseOpponent();
    GoTo(*this, GlobalInfo::UIMenuPreBattle);
}

int ChooseFighterMenu::ChooseOpponent() {
    if (GameData::I().CurrentGameMode() != GameMode::STORY) {
        // The pick is optional: its first character becomes the opponent, and without a pick the
        // result is NoFighter.
        const auto& picked = *CheatNPCPopup::sSelectCharacters;
        return picked ? picked->front() : NoFighter;
    }
    // The map may not have chosen a stage yet, or the last one tapped on it may be locked.
    const StoryModeMission& stage = Session::I().CurrentMission;
    // A mission id equal to the progress is still open and a higher one is locked: at progress 3,
    // stage 3 is kept and stage 4 is replaced by the next stage.
    if (stage.CharacterIds.empty() || stage.MissionID > GameData::I().GetStoryModeProgress())
        StoryModeMenu::SetNextMission(NextStage());
    // `stage` refers to the session's mission and is no copy, so a mission set just above is the
    // one read here.
    return StoryModeMenu::OpponentOf(stage);
}

void ChooseFighterMenu::GoBack() { GoTo(*this, isFighterView ? GlobalInfo::UIMenuMain : GlobalInfo::UIMenuStoryMode); }
