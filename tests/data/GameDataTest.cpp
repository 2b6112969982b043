/*
 * Holds the player's record to its promises: a stable save layout, repair of old or damaged
 * fields, balances that cannot overflow, and cooldowns that survive a changed clock. Tests feed a
 * record in through SetData() or act through the player's own methods, then read the result from
 * getters, from the dumped record, or from the events and popups the game produced. Where saving
 * matters, the game is suspended or started again, so the data passes through the save file and
 * back. The fixture has already started a game when a test body begins.
 */
#include "data/player/GameData.h"

#include "data/packs/GameIAP.h"
#include "framework/ads/AdsManager.h"
#include "support/GameTest.h"

namespace {

// Added to a balance above zero, this amount would overflow an int unless the sum is held at the
// limit.
constexpr int Most = std::numeric_limits<int>::max();

class PlayerData : public GameTest {
protected:
    PlayerData() { Start(); }
    static GameData& Player() { return GameData::I(); }
};

// Joins the member names in stored order with single spaces, so {"b":1,"a":2} gives "b a".
// Comparing that text catches a moved key as well as a missing or renamed one.
std::string KeysOf(const Json& object) {
    std::string keys;
    for (const Json::Member& member : object.Members()) keys += (keys.empty() ? "" : " ") + member.key;
    return keys;
}

TEST_F(PlayerData, TheSaveFileKeepsItsKeysInOrder) {
    // The outer order is that of the records in the file, and each text lists the keys of one
    // record in turn. A field that is added, dropped, renamed or moved in a saved class has to be
    // changed here too.
    const std::pair<const char*, const char*> layout[]{
        {"ads", "RemoveAds RewardAdsViewed UseInterstitialForReward TotalOfferwallCreditRewarded AdsDownloadTimeout"},
        {"tournament", "SAVE_VERSION PlayerFighterIds CurrentRound RoundResult CurrentDifficult"},
        {"dailytask",
         "SAVE_VERSION CurrentDay PlayedDate DailyMissionProgress DailyMissionClaimed DailyMissionClaimTime "
         "FreeTryUsed CasinoSpinPerDay DailyRewardDayChecked DailyRewardClaimedTime CounterInGameOnDay "
         "CounterOutGameOnDay CounterWV CounterCancelWV isWasWV isActiveResetX4 TimeOutOnDay counterCoinAds "
         "counterDiamondAds"},
        {"tracking",
         "InterstitialViewed RewardedVideoViewed BannerClicked InterstitialClicked RewardedVideoClicked "
         "CustomEventData"},
        {"gameiap",
         "FirstPurchaseBonus DoubleGold DoubleGold2Hrs DoubleDiamond DoubleDiamond2Hrs RemoveAdsOffer PurchaseTime"},
        {"SaveGameData",
         "SAVE_VERSION SoftCurrency HardCurrency WinRecord LostRecord BoosterNum CharacterProgress FreeChests "
         "NextFreeChestTime MatchCount LastBuySingleFighter AdsUnlockProgress StoryModeProgress "
         "StoryModeCompleteRank StoryModePlayTime StoryBonusClaimed UnlockedFighter RateStatus SoundVolumeStatus "
         "MusicVolumeStatus VibrationStatus CurrentGameMode ModeDifficult LastSelectFighters IsDoneTutorialUI "
         "IsDoneTutorialInGame TutorialStep SessionNumber PurchaseData NextFreeZenieTime NextFreeDiamondTime "
         "AdsGiftClaimed NextCasinoTime CasinoSpinTime CasinoSpecialStepClaim LocalPushHeroClaimed "
         "IsActiveCommingSoonPopup SpecialOfferTime PromoAdsPackProgress CounterBattleShowADS CurrentWatchPackAds "
         "IsActivePackAds CounterShowPackAdsOffer PendingRewards"},
        {"remote_config",
         "FighterPriceV2 AdsPackRemoteData AdsTimeCounter UnlockTournament PackRemoveAdsOfferDiamond "
         "ShowButton2HrsAdsOffer ShowButtonRewardNoAdsFirstMatch Duration2HrsAdsOffer Active2HrsAdsOffer "
         "CounterAdsBuyAdsOffser IsAdsRemoved IsRewardNoAdsFirstMatch _MainMenuIAPPromo _ShowCharacterInMainMenu "
         "_IsChangeStory _IsChangeControl _isX4Reward _isShowLoadingPopup _ABtest_RewardDailyTask "
         "_ABtest_RewardDailyGift _StoryRemoveStep"},
    };
    // Suspending makes the game write its save, which the next line reads back.
    Do("suspend");
    const Json file = Json::Parse(SaveGameManager::LoadFromFile(SaveGameManager::MANDATORY_SAVE_NAME).value());
    // The loop indexes by the size of the layout, so a different number of records has to end the
    // test here.
    ASSERT_EQ(file["_keys"].Items().size(), std::size(layout));
    for (size_t i = 0; i < std::size(layout); ++i) {
        EXPECT_EQ(file["_keys"].Items()[i], layout[i].first);
        // Each entry of _values is itself JSON held as a string, paired by position with the name
        // in _keys, so it is parsed a second time.
        EXPECT_EQ(KeysOf(Json::Parse(file["_values"].Items()[i].AsString())), layout[i].second);
    }
}

TEST_F(PlayerData, OlderAndDamagedRecordsAreRepaired) {
    // Each case gives a record to load, the key to look at, and how that field's dump must begin.
    // A prefix is enough for long arrays and for times, where only the start is of interest.
    const struct {
        const char *saved, *key, *repaired;
    } cases[]{
        {"", "LastSelectFighters", "[-1]"},
        {"", "FreeChests", "[1,0,0,0]"},
        {R"({"SAVE_VERSION":2,"TutorialStep":7})", "TutorialStep", "2"},
        {R"({"SAVE_VERSION":2})", "LastSelectFighters", "[-1]"},
        {R"({"SAVE_VERSION":3})", "LastSelectFighters", "[0]"},
        {R"({"SAVE_VERSION":3})", "SAVE_VERSION", "4"},
        {R"({"LastSelectFighters":[5,7]})", "LastSelectFighters", "[5]"},
        {R"({"LastSelectFighters":[]})", "LastSelectFighters", "[0]"},
        {R"({"LastSelectFighters":[99]})", "LastSelectFighters", "[0]"},
        {R"({"BoosterNum":[4]})", "BoosterNum", "[4,0,0]"},
        {R"({"BoosterNum":null})", "BoosterNum", "[0,0,0]"},
        {R"({"FreeChests":[0,1,2,3,4]})", "FreeChests", "[0,1,2,3]"},
        {R"({"ModeDifficult":[2,3,-1]})", "ModeDifficult", "[2,0,0,0,0]"},
        {R"({"CurrentGameMode":5})", "CurrentGameMode", "4"},
        {R"({"StoryModeProgress":-3})", "StoryModeProgress", "0"},
        {R"({"StoryModeProgress":500})", "StoryModeProgress", "72"},
        {R"({"StoryModeProgress":3,"StoryModeCompleteRank":[3,0]})", "StoryModeCompleteRank", "[3,1,1,0,"},
        {R"({"StoryModeProgress":2})", "StoryModePlayTime", "[1,1,0,"},
        {R"({"NextCasinoTime":"02/30/2031 10:00:00"})", "NextCasinoTime", R"("01/01/2029)"},
        {R"({"NextCasinoTime":"2/28/2031 9:05:00"})", "NextCasinoTime", R"("02/28/2031 09:05:00")"},
        {R"({"SpecialOfferTime":"soon"})", "SpecialOfferTime", R"("01/02/2030 12:00)"},
        {R"({"PendingRewards":[{"Id":1,"Type":9},{"Id":2,"Amount":-5},{"Id":3,"Type":1,"Amount":5}]})",
         "PendingRewards", R"([{"Id":3,"Type":1,"Amount":5,)"},
    };
    for (const auto& [saved, key, repaired] : cases) {
        Player().SetData(saved);
        EXPECT_THAT(Player().GetData()[key].Dump(), testing::StartsWith(repaired)) << saved;
        // None of these records lists unlocked fighters, so the starting three must be there
        // whatever else was repaired.
        EXPECT_EQ(Player().GetUnlockedFighters(), (std::vector{0, 1, 12}));
    }
}

// Stands in for the player's record as an older game wrote it.
struct WrittenBefore : ISaveData {
    explicit WrittenBefore(Json record) : record(std::move(record)) {}
    Json GetData() const override { return record; }
    // This record is only ever written out, and reading it back is the work of the real GameData,
    // so the loading side is left empty.
    void CheckData(const std::string&) const override {}
    void SetData(const std::string&) override {}
    void SetData(const std::string&, const std::string&) override {}
    void RegisterSaveData() override {}

    Json record;
};

// Saves from before each offer worked out its own multiplier hold one in every pending entry.
TEST_F(PlayerData, APendingRewardSavedWithAMultipleLoadsAsItWas) {
    Json record = Player().GetData();
    record.Set("PendingRewards", Json::Parse(R"([{"Id":4,"Type":0,"Amount":50,"Reason":"casino_free",)"
                                             R"("Location":"CasinoMenu","Multiple":2}])"));
    WrittenBefore old(std::move(record));
    // Registering under the same name puts this record in the place of the player's own in the
    // save.
    SaveGameManager::I().RegisterMandatoryData("SaveGameData", old);
    // The record has to be marked as changed for the save to pick it up.
    old.DataChanged = true;
    ASSERT_TRUE(SaveGameManager::I().Save() && SaveGameManager::I().Flush());

    Start();
    // An unknown field must not make the loader treat the save as damaged. The comparison below
    // then shows that "Multiple" alone is dropped.
    EXPECT_EQ(SaveGameManager::I().LastLoad().recovery, SaveGameManager::Recovery::None) << "set aside as damaged";
    EXPECT_EQ(Player().GetData()["PendingRewards"].Dump(),
              R"([{"Id":4,"Type":0,"Amount":50,"Reason":"casino_free","Location":"CasinoMenu"}])");
}

TEST_F(PlayerData, ASpendThatCannotBeMetOpensTheStore) {
    // The story progress is set first because the spend event reports it as its level.
    Player().SetStoryModeProgress(4);
    Player().AddHardCurrency(50, "test");
    EXPECT_FALSE(Player().UseHardCurrency(51, "spin"));
    EXPECT_TRUE(Screen("Popup/DiamondIAPPopup"));
    // Spending the exact balance is allowed and leaves 0. The refused 51 changed nothing, and is
    // not among the reported spends.
    EXPECT_TRUE(Player().UseHardCurrency(50, "spin"));
    EXPECT_EQ(Player().GetHardCurrency(), 0);
    const std::vector<Json> spends = Events("spend_virtual_currency");
    ASSERT_EQ(spends.size(), 1u);
    EXPECT_EQ(spends[0]["virtual_currency_name"], "DIAMOND");
    EXPECT_EQ(spends[0]["level"], 4);
}

TEST_F(PlayerData, BalancesAndCountersSaturate) {
    // The counters start at or close to their limits, so one more step would wrap: 5 gold plus the
    // largest int, a win count already at the largest int, and a play count at 32767.
    Player().SetData(R"({"SoftCurrency":5,"WinRecord":2147483647,"BoosterNum":[9,0,0],"StoryModePlayTime":[32767]})");
    GameIAP::I().ExternalPurchaseRemoveAdsOffer();
    Player().ClaimReward(RewardType::ZENIE, Most, "test", "test");
    Player().WinBattle();
    Player().GainBooster(BoosterType::POWER, Most);
    Player().AddStoryMissionPlayTime(0);
    EXPECT_EQ(Player().GetSoftCurrency(), Most);
    EXPECT_EQ(Player().GetWinCount(), Most);
    // Boosters stop at their own limit of 999999, far below that of an int.
    EXPECT_EQ(Player().GetBoosterNum(BoosterType::POWER), 999999);
    EXPECT_EQ(Player().GetStoryMissionPlayTime(0), 32767);
}

TEST_F(PlayerData, APerkAndTheOfferEachDoubleGoldButNotTogether) {
    const auto claim = [] {
        // CurrentAmount() applies the doubling and ClaimReward() pays the number it is given, so
        // the factor enters once.
        Player().ClaimReward(RewardType::ZENIE, RewardData(RewardType::ZENIE, 100).CurrentAmount(), "test", "test");
        return ShownReward()._Amount;
    };
    EXPECT_EQ(claim(), 100);
    GameIAP::I().ExternalPurchaseDoubleGold();
    EXPECT_EQ(claim(), 200);
    GameIAP::I().ExternalPurchaseRemoveAdsOffer();
    // Perk and offer together still give 200, not 400, which brings the sum to 100 + 200 + 200 =
    // 500.
    EXPECT_EQ(claim(), 200);
    EXPECT_EQ(Player().GetSoftCurrency(), 500);
}

TEST_F(PlayerData, ARewardWithNothingToShowRunsItsCallbackAtOnce) {
    int calls = 0;
    Player().ClaimReward(RewardType::ZENIE, 0, "test", "test", true, [&] { ++calls; });
    // This reward has no popup but does have an effect, which is seen below in the removed ads.
    Player().ClaimReward(RewardType::CUSTOM, 1, "test", "test", true, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(Screen("Popup/RewardPopup"));
    EXPECT_TRUE(AdsManager::I().IsAdsRemoved());
    Player().ClaimReward(RewardType::HPBOOST, 2, "test", "test", true, [&] { ++calls; });
    // A reward with a popup holds its callback back, so the count stays at 2, yet the boosters are
    // already in the player's record.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Player().GetBoosterNum(BoosterType::HP), 2);
}

TEST_F(PlayerData, EachUnlockIsReportedOnceWithItsWay) {
    Player().ClaimReward(RewardType::CHARACTER, 7, "test", "casino_diamond");
    // The fighter is owned by now, so this claim must not be reported as another unlock.
    Player().ClaimReward(RewardType::CHARACTER, 7, "test", "casino_diamond");
    Player().ClaimReward(RewardType::CHARACTER, 6, "test", "TournamentMenu");
    // Fighter 8 needs three ads: only the third call returns true, and its event carries the count
    // 3 as the detail.
    for (const bool unlocked : {false, false, true}) EXPECT_EQ(Player().AddAdsUnlockProgress(8, "shop"), unlocked);
    // No fighter has this id, so the unlock is refused and adds nothing to the list below.
    EXPECT_FALSE(Player().UnlockFighter(99, FighterUnlockReason::CHEAT, "test"));
    std::vector<std::string> ways;
    for (const Json& event : Events("UNLOCK_CHARACTER"))
        ways.push_back(event["Unlock_way"].AsString() + ' ' + event["Unlock_detail"].Dump());
    EXPECT_THAT(ways, testing::ElementsAre("REWARD null", "FREE null", "ADS 3"));
}

TEST_F(PlayerData, ABoosterIsSpentOnceABattleUnlessItIsPermanent) {
    Player().GainBooster(BoosterType::KI, 3);
    // The amount is held at 999999, and a booster at that count is permanent: using it takes
    // nothing away.
    Player().GainBooster(BoosterType::HP, 9999999);
    for (const BoosterType type : {BoosterType::KI, BoosterType::KI, BoosterType::HP}) Player().UseBooster(type);
    EXPECT_TRUE(Player().IsBoosterEnabled(BoosterType::KI));
    // This marks the end of the battle. KI was used twice but spent once, so 2 of its 3 remain,
    // and it can be used up again in the next one.
    Player().ResetCurrentBooster();
    EXPECT_FALSE(Player().IsBoosterEnabled(BoosterType::KI));
    EXPECT_TRUE(Player().IsBoosterEnabled(BoosterType::HP));
    EXPECT_EQ(Player().GetData()["BoosterNum"].Dump(), "[0,999999,2]");
}

// However the clock was moved around a free take, the wait is at most the cooldown's length, and it counts down.
TEST_F(PlayerData, ACooldownNeverWaitsLongerThanItsLength) {
    using Next = DateTime (GameData::*)();
    const struct {
        const char* name;
        Action use;
        Next next;
        int length;
    } cooldowns[] = {
        {"wheel", [] { Player().UseFreeCasino(); }, &GameData::NextCasinoTime, GameData::FreeCasinoCooldownTime},
        {"gold", [] { Player().UseFreeZenie(); }, &GameData::NextFreeZenieTime, GameData::FreeZenieCooldownTime},
        {"diamonds", [] { Player().UseFreeDiamond(); }, &GameData::NextFreeDiamondTime,
         GameData::FreeDiamondCooldownTime},
        {"chest", [] { Player().UseFreeChest(CharacterRarity::Common); }, &GameData::NextChestTime,
         GameData::FreeChestCooldownTime},
    };
    // In lengths of the cooldown: the clock moves, the reward is taken, the clock moves again.
    const struct {
        const char* name;
        double before, after, wait;
    } jumps[] = {
        {"no move", 0, 0, 1},
        {"half the length on", 0, 0.5, 0.5},
        {"back by less than the length", 0, -0.5, 1},
        {"back by more than the length", 0, -3, 1},
        {"on, then back by less than the length", 3, -0.5, 1},
        {"on, then back by more than the length", 3, -3, 1},
    };
    // The wait in seconds, negative once the time has passed.
    const auto waitOf = [](Next next) {
        return std::chrono::duration<double>((Player().*next)() - Utility::GetCurrentTime()).count();
    };
    for (const auto& cooldown : cooldowns)
        for (const auto& jump : jumps) {
            SCOPED_TRACE(fmt::format("{}, {}", cooldown.name, jump.name));
            // For a length of 600 seconds, moving half of it back after the take would leave 900
            // to wait, which is held to 600. Moving half of it on leaves 300.
            Skip(int(jump.before * cooldown.length));
            cooldown.use();
            Skip(int(jump.after * cooldown.length));
            const double wait = waitOf(cooldown.next);
            EXPECT_EQ(wait, jump.wait * cooldown.length);
            // Stopping one second before the end shows that the limit is not applied anew at each
            // reading, which would keep the wait at full length for ever.
            Skip(int(wait) - 1);
            EXPECT_EQ(waitOf(cooldown.next), 1) << "the wait counts down";
        }
}

TEST_F(PlayerData, ASavedCooldownFarAheadCountsFromNow) {
    Player().SetData(R"({"NextCasinoTime":"01/01/2040 00:00:00","NextFreeZenieTime":"01/01/2040 00:00:00"})");
    const DateTime soon = Utility::GetCurrentTime() + std::chrono::seconds(600);
    EXPECT_EQ(Player().NextCasinoTime(), soon);
    // The corrected time is in the record as well, so it is what the next save will hold.
    EXPECT_EQ(Player().GetData()["NextCasinoTime"], FieldCodec<SavedTime>::Write({soon})) << "kept in its form";
    EXPECT_EQ(Player().NextFreeZenieTime(), Utility::GetCurrentTime() + std::chrono::hours(10));
}

TEST_F(PlayerData, CooldownsRunOnAcrossARestart) {
    Player().UseFreeChest(CharacterRarity::Common);
    Player().UseFreeCasino();
    // One minute of the wheel's wait is left over for the restart. The gold was never taken, so
    // its time is already in the past.
    Skip(GameData::FreeCasinoCooldownTime - 60);
    Start();
    EXPECT_GT(Player().NextCasinoTime(), Utility::GetCurrentTime());
    EXPECT_LT(Player().NextFreeZenieTime(), Utility::GetCurrentTime());
    Skip(60);
    EXPECT_LE(Player().NextCasinoTime(), Utility::GetCurrentTime());
    EXPECT_EQ(Player().GetFreeChestAmount(CharacterRarity::Common), 0);
    // With the two earlier skips this makes exactly one day since the chest was taken, which
    // brings it back.
    Skip(Day - GameData::FreeCasinoCooldownTime);
    EXPECT_EQ(Player().GetFreeChestAmount(CharacterRarity::Common), 1);
}

TEST_F(PlayerData, StoryProgressAndStarsNeverGoDown) {
    // The second round offers lower values, which must be ignored for both progress and rank.
    // Mission 0 keeps 3 stars, and the 2 of mission 1 bring the total to 5.
    for (const int value : {3, 1}) {
        Player().SetStoryModeProgress(value);
        Player().SetStoryMissionRank(0, value);
    }
    Player().SetStoryMissionRank(1, 2);
    EXPECT_EQ(Player().GetStoryModeProgress(), 3);
    EXPECT_EQ(Player().TotalStoryStar(), 5);
}

TEST_F(PlayerData, TheLastTutorialStepDoesNotSkipAChainThatHasNotBegun) {
    // Step 10 changes nothing while the tutorial stands at 0, but counts once step 3 has begun the
    // chain. The ignored attempt sends no event, hence two events for three calls.
    for (const auto& [step, next] : {std::pair{10, 0}, {3, 4}, {10, 11}}) {
        Player().CompleteTutorial(step, false);
        EXPECT_EQ(Player().GetTutorialStep(), next);
    }
    EXPECT_EQ(Events("tutorial_complete").size(), 2u);
}

}  // namespace
