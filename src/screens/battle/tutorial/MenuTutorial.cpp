/*
 * Decides whether a step of the menu tutorial is due and how it is shown, then hands it to
 * TutorialManager. The main menu is checked on the spot, while the other screens run routines that
 * wait for the end of the frame, a delay or a condition. Because things may change during a wait,
 * the tests are made after it.
 */
#include "screens/battle/tutorial/MenuTutorial.h"

#include "data/player/GameData.h"
#include "data/remote/GameRemoteConfig.h"
#include "framework/ui/CanvasManager.h"
#include "screens/battle/tutorial/TutorialButton.h"
#include "screens/battle/tutorial/TutorialManager.h"

namespace {

using Step = eTutorialUIStep;

constexpr UITutorialOptions Forced;
constexpr UITutorialOptions Suggested{.isSuggest = true};
constexpr UITutorialOptions SuggestedUnderPopups{.isSuggest = true, .isPopAllPopup = false};
constexpr UITutorialOptions ForcedOnPopup{.isPopAllPopup = false, .size = 0.5f};
// Until the win popup has scaled in.
constexpr float StoryWinDelay = 0.3f;

// The saved step itself still counts as ahead: with 3 saved, steps 3 and 4 are ahead and 2 is
// passed.
bool IsAhead(Step step) { return GameData::I().GetTutorialStep() <= int(step); }

bool MayTeach(const BaseUIMenu& screen, eUILayer topLayer = eUILayer::Menu) {
    return CanvasManager::GetCurrentMenu(topLayer) == &screen && GameData::I().IsDoneTutorialInGame() &&
           !TutorialManager::OnTutorial();
}

void Start(Step step, UITutorialOptions options) { TutorialManager::I().StartUITutorial(step, options); }

Routine CROffer(Ref<BaseUIMenu> screen, Step step) {
    co_await EndOfFrame();
    // The button is looked for first because a step started without one would be recorded as
    // skipped.
    if (MayTeach(*screen) && IsAhead(step) && TutorialManager::FindButton(step)) Start(step, Suggested);
}

// Each refresh of the map may leave one of these waiting, so only the first finds the step still ahead.
Routine CRStartWhen(Step step, UITutorialOptions options, std::function<bool()> isReady) {
    // A step passed in the meantime also ends the wait, or the routine would linger for as long as
    // the map does. The captured parameters live in the coroutine's frame, so they outlast the
    // wait.
    const Until ready([&] { return !IsAhead(step) || (!TutorialManager::OnTutorial() && isReady()); });
    co_await ready;
    if (IsAhead(step)) Start(step, options);
}

Routine CROfferOnStoryMap(Ref<BaseUIMenu> map) {
    co_await EndOfFrame();
    if (!MayTeach(*map)) co_return;
    const GameRemoteConfig& remote = GameRemoteConfig::I();
    // With the tournament on the map there is no mode selection, and this step takes its turn.
    if (IsAhead(remote.IsUnlockTournament ? Step::GameModeStory : Step::StoryFight)) Start(Step::StoryFight, Suggested);

    const auto stageIsOpen = [] { return bool(TutorialManager::FindButton(Step::StoryFightMiniMap)); };
    map->StartRoutine(CRStartWhen(Step::StoryFightMiniMap, Suggested, stageIsOpen));

    const bool tournamentIsOpen =
        remote.IsUnlockTournament && GameData::I().GetStoryModeProgress() >= remote.levelUnlockTournament;
    // If the fight step was started just above, the tournament is left for a later refresh of the
    // map.
    if (tournamentIsOpen && !TutorialManager::OnTutorial())
        map->StartRoutine(
            CRStartWhen(Step::TournamentFight, SuggestedUnderPopups, [] { return !CanvasManager::IsPopupShown(); }));
}

}  // namespace

void MenuTutorial::Offer(BaseUIMenu& screen, Step step) { screen.StartRoutine(CROffer(screen, step)); }

void MenuTutorial::OfferOnMainMenu(BaseUIMenu& mainMenu) {
    if (!MayTeach(mainMenu, eUILayer::AlwaysOnTop)) return;
    // Starts only the first step still ahead: with DailyGift passed and Casino not, Casino starts
    // and StartFight waits.
    for (const Step step : {Step::DailyGift, Step::Casino, Step::StartFight})
        if (IsAhead(step)) return Start(step, Forced);
}

void MenuTutorial::OfferOnStoryMap(BaseUIMenu& map) { map.StartRoutine(CROfferOnStoryMap(map)); }

// Makes no test of the step or the screen here; only StartUITutorial's own check for a running
// tutorial can still refuse it.
void MenuTutorial::OfferOnStoryWin(BaseUIMenu& popup) {
    popup.After(StoryWinDelay, [] { Start(Step::RewardNoAds, ForcedOnPopup); });
}

void MenuTutorial::Skip() { TutorialManager::I().SkipTutorial(); }
