// Whenever the game is killed or closed, the next start holds what playing on would have paid, and analytics have
// heard of it once: a reward won is written with its cost, and what was not chosen is paid plain at the next start.
#include <fmt/format.h>

#include "data/modes/DailyTaskManager.h"
#include "data/modes/TournamentManager.h"
#include "data/player/GameData.h"
#include "data/remote/GameRemoteConfig.h"
#include "framework/ads/AdsManager.h"
#include "framework/core/Utility.h"
#include "support/BattleTest.h"

namespace {

// What the player keeps, as far as the moments below can change it, and what analytics heard of the currencies.
struct Holdings {
    // Both passes of the test are compared by these values, so anything a moment can pay or use up
    // belongs here.
    int gold, diamonds, stagesWon, stars, round, rewardedAds, goldAds;
    bool isFreeSpinSpent, isInTournament;
    std::vector<std::string> earned;

    static Holdings Now(const std::vector<Json>& earnEvents) {
        GameData& player = GameData::I();
        std::vector<std::string> earned;
        for (const Json& event : earnEvents)
            earned.push_back(fmt::format("{} {}", event["reason"].AsString(), event["value"].AsInt()));
        // The two passes may report the same earnings in a different order. Sorting removes that
        // difference but keeps duplicates, so a reward reported twice still fails the comparison.
        std::ranges::sort(earned);
        return {player.GetSoftCurrency(),
                player.GetHardCurrency(),
                player.GetStoryModeProgress(),
                player.TotalStoryStar(),
                TournamentManager::I().CurrentRound(),
                AdsManager::I().GetRewardAdsViewNumber(),
                DailyTaskManager::I().GetCounterCoinAds(),
                player.NextCasinoTime() > Utility::GetCurrentTime(),
                TournamentManager::I().IsInTournament(),
                std::move(earned)};
    }
    // Compares member by member, so a new field takes part in the check without further code.
    bool operator==(const Holdings&) const = default;
    friend void PrintTo(const Holdings& held, std::ostream* out) {
        *out << fmt::format(
            "{} gold, {} diamonds, {} stages, {} stars, round {}, {} ads, {} gold ads, spin {}, "
            "earned [{}]",
            held.gold, held.diamonds, held.stagesWon, held.stars, held.round, held.rewardedAds, held.goldAds,
            held.isFreeSpinSpent ? "spent" : "free", fmt::join(held.earned, ", "));
    }
};

// Moment holds a pointer to a member function of this class, while the class takes Moment as its
// parameter, so one of them has to be declared ahead.
class KillMoments;

// For a kill while the wheel still turns: waits for the offer first, then declines it and stops at
// the reward.
constexpr const char* TakeTheSpinPlain =
    "until Popup/AdsMessagePopup 9; wait 3; tap ButtonNo; until Popup/RewardPopup 3";
constexpr const char* LeaveTheStoryWin =
    "wait 3; tap ExitButton; until Popup/RewardPopup 3; wait 0.5; tap CloseButton; until StoryModeMenu_New 9";

// One row of the table at the end: how to get to the moment, and how the game would have gone on
// from it.
struct Moment {
    // Becomes the end of the test's name, so it must be unique and hold just letters, digits or
    // underscores.
    const char* name;
    // Up to the moment of the kill, from the main menu.
    void (KillMoments::*reach)();
    // The plain way on from there, back to a menu.
    const char* playOut;
    // Closes the window there, rather than killing the game.
    bool closes = false;

    friend void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }
};

class KillMoments : public BattleTest, public testing::WithParamInterface<Moment> {
public:
    void SpinToTheOffer() {
        StartAFreeSpin();
        Do("until Popup/AdsMessagePopup 9; wait 0.5");
    }
    // Ends two seconds after the tap, before the offer has come up. SpinToTheOffer builds on this
    // and waits for the offer.
    void StartAFreeSpin() { Do("tap CasinoButton; until CasinoMenu 1; wait 0.5; tap FreeButton; wait 2"); }
    void StartAnAdSpin() {
        Do("tap CasinoButton; until CasinoMenu 1; wait 0.5; tap AdsButton; wait 4.6; tap AdClose; wait 2");
    }
    void WinAStage() {
        DecideAStage();
        Do("until Popup/WinStoryPopup; wait 0.5");
    }
    // Stops a second after the blow, ahead of the win popup that WinAStage goes on to await.
    void DecideAStage() {
        Fight("STORY 0 1");
        Do("set p2.hp 0; wait 1");
    }
    void WatchTheShopsAd() {
        Do("tap ShopButton; wait 1; tap GoldTab; wait 1; tap AdsTile/PackButton; wait 4.5; tap AdClose");
        Do("until Popup/RewardPopup 5; wait 0.5");
    }
    // The first opponent is beaten before the player falls, so the run has a win behind it when it
    // ends.
    void LoseASurvivalRun() {
        Fight("SURVIVAL 0 1");
        Do("set p2.hp 0; wait 2; set p1.hp 0; until Popup/LosePopup 10; wait 0.5");
    }
    void DecideATournamentRound() {
        TournamentManager::I().EnterTournament(std::array{0});
        Fight("TOURNAMENT 0 1");
        Do("set p2.hp 0; wait 1");
    }
    // Wins the earlier rounds by reporting their results and fights just the last one, against the
    // opponent that the bracket names.
    void WinATournamentsFinal() {
        TournamentManager& tournament = TournamentManager::I();
        GameRemoteConfig::I().RemoveInterstitial = true;
        tournament.EnterTournament(std::array{0});
        while (tournament.CurrentRound() < TournamentManager::ChampionRound - 1) tournament.OnMatchResult(true);
        Fight(fmt::format("TOURNAMENT 0 {}", tournament.GetOpponent().value()));
        Do("set p2.hp 0; wait 1");
    }

protected:
    void Reach() {
        // The wheel always stops at 50 gold.
        data.Write("remote_config.json", R"({"casino_rate": "0;0;0;100000;0;0;0;0"})");
        Do("returning; until MainMenu");
        GameRemoteConfig::I().PreBattleAdsFeature = false;
        (this->*GetParam().reach)();
    }
    // Sets the match count to the same value for each fight, so what depends on it cannot differ
    // between the two passes.
    void Fight(std::string_view what) {
        Do(fmt::format("battle {}", what));
        GameData::I().SetMatchCount(2);
        AwaitFight();
    }
};

// Goes to the same moment twice. The first pass breaks off there and reads what the next start
// holds; the second begins from an empty folder, plays on and reads the same values. The two must
// be equal, so no amounts are written down here and a changed reward needs no change to the test.
TEST_P(KillMoments, TheNextStartHoldsWhatPlayingOnPays) {
    Reach();
    GetParam().closes ? Quit() : Kill();
    Do("until MainMenu; wait 1");
    const Holdings killed = Holdings::Now(Events("earn_virtual_currency"));

    Quit();
    // Emptied after the game has quit, so that it cannot write its old state back. Reach then
    // writes the remote config anew, as that went with the folder.
    std::filesystem::remove_all(data.Path());
    Reach();
    Do(GetParam().playOut);
    // The second pass gets a new start as well, so anything a start itself changes is counted on
    // both sides.
    Restart();
    Do("until MainMenu; wait 1");
    EXPECT_EQ(killed, Holdings::Now(Events("earn_virtual_currency")));
}

// The wheel's offer has a script of its own, since it is already open there and need not be
// awaited. The two rows of the story win share one script and differ in whether the game is killed
// or closed.
INSTANTIATE_TEST_SUITE_P(
    At, KillMoments,
    testing::Values(
        Moment{"AFreeSpinUnderWay", &KillMoments::StartAFreeSpin, TakeTheSpinPlain},
        Moment{"AnAdSpinUnderWay", &KillMoments::StartAnAdSpin, TakeTheSpinPlain},
        Moment{"TheWheelsOffer", &KillMoments::SpinToTheOffer, "wait 3; tap ButtonNo; until Popup/RewardPopup 3; back"},
        Moment{"TheStoryWinPopup", &KillMoments::WinAStage, LeaveTheStoryWin},
        Moment{"TheStoryWinPopupClosed", &KillMoments::WinAStage, LeaveTheStoryWin, true},
        Moment{"AStoryWinASecondAfterTheBlow", &KillMoments::DecideAStage,
               "until Popup/WinStoryPopup 9; wait 3.5; tap ExitButton; until Popup/RewardPopup 3; wait 0.5; "
               "tap CloseButton; until StoryModeMenu_New 9"},
        Moment{"AnAdsReward", &KillMoments::WatchTheShopsAd, "tap CloseButton; wait 1"},
        Moment{"ASurvivalRunsLosePopup", &KillMoments::LoseASurvivalRun,
               "until Popup/WinPopup 8; wait 3.2; back; until Popup/RewardPopup 3; wait 0.5; back; "
               "until ChooseFighter 9"},
        Moment{"ATournamentsDecidingBlow", &KillMoments::DecideATournamentRound, "until TournamentMenu 20"},
        Moment{"ATournamentsFinal", &KillMoments::WinATournamentsFinal,
               "until TournamentMenu 20; wait 3; tap ClaimButton; wait 3.5; tap ButtonNo; "
               "until Popup/RewardPopup 3; wait 0.5; back"}),
    [](const testing::TestParamInfo<Moment>& info) { return std::string(info.param.name); });

}  // namespace
