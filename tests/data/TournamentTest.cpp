/*
 * Plays the sixteen-fighter bracket through the manager's singleton, from entry to the paid prize.
 * Results given for the player's matches fill the next round's list until no opponent is left;
 * then ClaimReward opens a popup whose answer decides whether a video comes before the payment.
 * The difficulty has to be set before entry, since entry itself is told only the player's fighter.
 */
#include <set>

#include "app/GlobalInfo.h"
#include "data/modes/TournamentManager.h"
#include "data/player/GameData.h"
#include "data/tables/ConfigDataManager.h"
#include "support/GameTest.h"

namespace {

constexpr int PlayerId = 4;

class Tournament : public GameTest {
protected:
    Tournament() { Start(); }
    static TournamentManager& Bracket() { return TournamentManager::I(); }
    static void Enter(GameDifficult difficulty = GameDifficult::EASY) {
        GameData::I().SetDifficulty(GameMode::TOURNAMENT, difficulty);
        Bracket().EnterTournament(std::array{PlayerId});
    }
    // Wins a tournament and answers the offer of a video.
    static void WinAndClaim(GameDifficult difficulty, bool watch) {
        // GetOpponent gives nothing once no match is left, which ends the loop.
        Enter(difficulty);
        while (Bracket().GetOpponent()) Bracket().OnMatchResult(true);
        ASSERT_TRUE(Bracket().ClaimReward({}));
        // Calls the popup's own action, 3 to watch and 2 to decline.
        Screen("Popup/AdsMessagePopup")->params.Get<Action>(watch ? 3 : 2)();
    }
    static int Prize(GameDifficult difficulty) {
        return GlobalInfo::I().GetConfigGameMode(GameMode::TOURNAMENT).Rewards[size_t(difficulty)]._Amount;
    }
    static void ExpectWinnersCameFromTheirMatches() {
        for (int round = 1; round < TournamentManager::EndRound; ++round) {
            const std::vector<int>& entrants = Bracket().GetRoundFighters(round - 1);
            // Neighbours meet: match 3 is between entrants 6 and 7, and its winner takes place 3
            // of the next round.
            for (size_t match = 0; const int winner : Bracket().GetRoundFighters(round)) {
                EXPECT_THAT(winner, testing::AnyOf(entrants[2 * match], entrants[2 * match + 1]));
                ++match;
            }
        }
    }
};

TEST_F(Tournament, FourWinsWithARestartAfterEachEarnThePrize) {
    Enter(GameDifficult::MEDIUM);
    const std::vector<int> entrants = Bracket().GetRoundFighters(0);
    EXPECT_EQ(std::set(entrants.begin(), entrants.end()).size(), 16u);
    for (int round = 0; round < 4; ++round) {
        EXPECT_FALSE(Bracket().IsTournamentEnded());
        // The player keeps place 0 from round to round, so the opponent stands at place 1.
        EXPECT_EQ(Bracket().GetOpponent(), Bracket().GetRoundFighters(round)[1]);
        Bracket().OnMatchResult(true);
        // The bracket has to come back from what was saved, even the finished one after the fourth
        // win.
        Start();
    }
    ExpectWinnersCameFromTheirMatches();
    ASSERT_TRUE(Bracket().ClaimReward({}));
    EXPECT_EQ(Screen("Popup/AdsMessagePopup")->offered, RewardData(RewardType::ZENIE, Prize(GameDifficult::MEDIUM)));
    EXPECT_FALSE(Bracket().ClaimReward({}));
}

TEST_F(Tournament, ALossPlaysOutTheBracketWithoutThePlayer) {
    Enter();
    Bracket().OnMatchResult(false);
    EXPECT_TRUE(Bracket().IsTournamentEnded());
    ExpectWinnersCameFromTheirMatches();
    EXPECT_THAT(Bracket().GetRoundFighters(1), testing::Not(testing::Contains(PlayerId)));
    EXPECT_FALSE(Bracket().ClaimReward({}));
    EXPECT_FALSE(Bracket().IsInTournament());
}

// Three fighters cannot fill sixteen places, so repeats are allowed, except that the first
// opponent must not be the player's own fighter.
TEST_F(Tournament, ASmallRosterRepeatsFighters) {
    *ConfigDataManager::availableFighters = {3, PlayerId, 5};
    Enter();
    EXPECT_THAT(Bracket().GetRoundFighters(0), testing::Each(testing::AnyOf(3, PlayerId, 5)));
    EXPECT_NE(Bracket().GetOpponent(), PlayerId);
}

TEST_F(Tournament, TheHardPrizeIsTheFighterOnceAndThenGold) {
    WinAndClaim(GameDifficult::HARD, true);
    FinishAd();
    EXPECT_EQ(ShownReward(), RewardData(RewardType::CHARACTER, 21));
    WinAndClaim(GameDifficult::HARD, true);
    FinishAd();
    EXPECT_EQ(GameData::I().GetSoftCurrency(), 4 * Prize(GameDifficult::HARD));
}

TEST_F(Tournament, AVideoThatFailsStillPaysThePlainPrize) {
    WinAndClaim(GameDifficult::EASY, true);
    // Closes the first video after half a second and leaves none for the second win. The third win
    // finds no network and the fourth declines. One plain prize for each makes four.
    Do("wait 0.5; tap AdClose; wait 3; ads none");
    WinAndClaim(GameDifficult::EASY, true);
    Do("wait 3; network off");
    WinAndClaim(GameDifficult::EASY, true);
    WinAndClaim(GameDifficult::EASY, false);
    EXPECT_EQ(GameData::I().GetSoftCurrency(), 4 * Prize(GameDifficult::EASY));
}

TEST_F(Tournament, AnOldOrDamagedBracketIsDropped) {
    Enter();
    const Json sound = Bracket().GetData();
    // The rounds run from 0 to 4, so 5 and -1 lie outside. Round 2 has no fighters yet, as the
    // bracket was only just entered, and the last case leaves one fighter where sixteen belong.
    for (const auto& [key, value] : {std::pair{"SAVE_VERSION", "2"},
                                     {"CurrentRound", "5"},
                                     {"CurrentRound", "-1"},
                                     {"CurrentRound", "2"},
                                     {"PlayerFighterIds", "[99]"},
                                     {"RoundResult", R"([{"Data":[4]},{},{},{},{}])"}}) {
        Json damaged = sound;
        damaged.Set(key, Json::Parse(value));
        // A bad difficulty goes into each case too, to show that dropping the bracket also puts it
        // back to MEDIUM.
        damaged.Set("CurrentDifficult", 7);
        Bracket().SetData(damaged.Dump());
        EXPECT_FALSE(Bracket().IsInTournament()) << key << value;
        EXPECT_EQ(Bracket().GetRoundFighters(Bracket().CurrentRound()).size(), 16u);
        EXPECT_EQ(Bracket().GetCurrentDifficult(), GameDifficult::MEDIUM);
    }
}

}  // namespace
