// Whenever the game is killed, the disk holds what playing on would have paid: a grant is written with its cost.
#include <fmt/format.h>

#include "data/modes/DailyTaskManager.h"
#include "data/modes/TournamentManager.h"
#include "data/player/GameData.h"
#include "data/remote/GameRemoteConfig.h"
#include "framework/ads/AdsManager.h"
#include "framework/core/Utility.h"
#include "support/BattleTest.h"

namespace {

// What the player keeps, as far as the moments below can change it.
struct Holdings {
    int gold, diamonds, stagesWon, stars, round, rewardedAds, goldAds;
    bool isFreeSpinSpent;

    static Holdings Now() {
        GameData& player = GameData::I();
        return {player.GetSoftCurrency(),
                player.GetHardCurrency(),
                player.GetStoryModeProgress(),
                player.TotalStoryStar(),
                TournamentManager::I().CurrentRound(),
                AdsManager::I().GetRewardAdsViewNumber(),
                DailyTaskManager::I().GetCounterCoinAds(),
                player.NextCasinoTime() > Utility::GetCurrentTime()};
    }
    bool operator==(const Holdings&) const = default;
    friend void PrintTo(const Holdings& held, std::ostream* out) {
        *out << fmt::format("{} gold, {} diamonds, {} stages, {} stars, round {}, {} ads, {} gold ads, spin {}",
                            held.gold, held.diamonds, held.stagesWon, held.stars, held.round, held.rewardedAds,
                            held.goldAds, held.isFreeSpinSpent ? "spent" : "free");
    }
};

class KillMoments;

struct Moment {
    const char* name;
    // Up to the moment of the kill, from the main menu.
    void (KillMoments::*reach)();
    // The plain way on from there, back to a menu.
    const char* playOut;

    friend void PrintTo(const Moment& moment, std::ostream* out) { *out << moment.name; }
};

class KillMoments : public BattleTest, public testing::WithParamInterface<Moment> {
public:
    void SpinToTheOffer() {
        Do("tap CasinoButton; until CasinoMenu 1; wait 0.5; tap FreeButton; until Popup/AdsMessagePopup 9; wait 0.5");
    }
    void WinAStage() {
        Fight("STORY 0 1");
        Do("set p2.hp 0; until Popup/WinStoryPopup; wait 0.5");
    }
    void WatchTheShopsAd() {
        Do("tap ShopButton; wait 1; tap GoldTab; wait 1; tap AdsTile/PackButton; wait 4.5; tap AdClose");
        Do("until Popup/RewardPopup 5; wait 0.5");
    }
    void DecideATournamentRound() {
        TournamentManager::I().EnterTournament(std::array{0});
        Fight("TOURNAMENT 0 1");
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
    void Fight(std::string_view what) {
        Do(fmt::format("battle {}", what));
        GameData::I().SetMatchCount(2);
        AwaitFight();
    }
};

TEST_P(KillMoments, TheDiskHoldsWhatPlayingOnPays) {
    Reach();
    Kill();
    Do("until MainMenu");
    const Holdings killed = Holdings::Now();

    Quit();
    std::filesystem::remove_all(data.Path());
    Reach();
    Do(GetParam().playOut);
    Restart();
    Do("until MainMenu");
    EXPECT_EQ(killed, Holdings::Now());
}

INSTANTIATE_TEST_SUITE_P(
    At, KillMoments,
    testing::Values(
        Moment{"TheWheelsOffer", &KillMoments::SpinToTheOffer, "wait 3; tap ButtonNo; until Popup/RewardPopup 3; back"},
        Moment{
            "TheStoryWinPopup", &KillMoments::WinAStage,
            "wait 3; tap ExitButton; until Popup/RewardPopup 3; wait 0.5; tap CloseButton; until StoryModeMenu_New 9"},
        Moment{"AnAdsReward", &KillMoments::WatchTheShopsAd, "tap CloseButton; wait 1"},
        Moment{"ATournamentsDecidingBlow", &KillMoments::DecideATournamentRound, "until TournamentMenu 20"}),
    [](const testing::TestParamInfo<Moment>& info) { return std::string(info.param.name); });

}  // namespace
