/*
 * Builds the game's events out of the player's record, the line-up and the session, and hands them
 * to the tracking hub through Send. The overrides pass their call on to the base class, some with
 * a changed name or the story level added, some with a second event or a save after it. The battle
 * trackers read the mode, stage and fighter at the moment of the call, so they must run while
 * those still describe the battle that is meant.
 */
#include "app/GameTracking.h"

#include "app/GameManager.h"
#include "app/ScreenIds.h"
#include "app/Session.h"
#include "data/packs/GameIAP.h"
#include "data/player/GameData.h"
#include "data/tables/ConfigDataManager.h"

REGISTER_COMPONENT(GameTracking);

namespace {

constexpr double RupiahPerDollar = 14495;
constexpr int NoStage = -1;

void Send(const std::string& name, const TrackingParams& parameters) {
    TrackingManager::I().TrackEvent(name, parameters);
}

// Gives back an extended set and leaves the caller's own as it was. Earning and spending both go
// through here, so the two kinds of event carry the level under the same key.
TrackingParams WithStoryLevel(const TrackingParams& parameters) {
    return parameters.With({{"level", GameData::I().GetStoryModeProgress()}});
}

int PlayerFighter() { return GameManager::I().P1FighterID[0]; }

// Only a story battle has a stage. The other modes report -1, so that a mission still held by the
// session is not taken for theirs.
int CurrentStage() {
    return GameData::I().CurrentGameMode() == GameMode::STORY ? Session::I().CurrentMission.MissionID : NoStage;
}

}  // namespace

void TrackingRecord::Fields(FieldList& fields) {
    fields.Add("InterstitialViewed", InterstitialViewed);
    fields.Add("RewardedVideoViewed", RewardedVideoViewed);
    fields.Add("BannerClicked", BannerClicked);
    fields.Add("InterstitialClicked", InterstitialClicked);
    fields.Add("RewardedVideoClicked", RewardedVideoClicked);
    fields.Add("CustomEventData", CustomEventData);
}

// An empty text means that no rules have been saved yet, and the hub then keeps those it has.
void GameTracking::OnAllDataLoaded() {
    if (!mSaveData.CustomEventData.empty()) TrackingManager::UpdateCustomRuleData(mSaveData.CustomEventData);
}

// The rules take effect at once and are then put into the record, from which OnAllDataLoaded
// applies them in a later run.
void GameTracking::UpdateCustomRuleData(Text ruleText) {
    TrackingManager::UpdateCustomRuleData(ruleText);
    Store(mSaveData.CustomEventData, ruleText);
}

// Sends two events: the base class reports the revenue as it came, then a second one carries it in
// rupiah at a fixed rate. A revenue of 0.002 goes out as 0.002 * 14495 = 28.99. The network is
// left out when it is empty.
void GameTracking::TrackAdsRevenue(AdsType type, double revenue, Text network, Text currency) {
    TrackingManager::TrackAdsRevenue(type, revenue, network, currency);
    TrackingParams parameters{{"value", revenue * RupiahPerDollar}};
    parameters.SetUnlessEmpty("network", network);
    parameters.Set("currency", "IDR");
    TrackEvent(AdsEventName(type, "ADVALUE_IDR"), parameters);
}

// Time in the battle menu is reported as "in_game_menu", so renaming the screen's identifier
// leaves the reports alone. Other names go through unchanged.
void GameTracking::TrackMenuActiveTime(Text name, float seconds, Params extra) {
    TrackingManager::TrackMenuActiveTime(name == ScreenIds::UIMenuBattle ? "in_game_menu" : name, seconds, extra);
}

void GameTracking::FirebaseEarnVirtualCurrency(Text currency, int amount, Text reason, Params extra) {
    TrackingManager::FirebaseEarnVirtualCurrency(currency, amount, reason, WithStoryLevel(extra));
}

void GameTracking::FirebaseSpendVirtualCurrency(Text currency, int amount, Text reason, Params extra) {
    TrackingManager::FirebaseSpendVirtualCurrency(currency, amount, reason, WithStoryLevel(extra));
}

// An identifier that GameIAP does not know gives an empty result, so the caller must test it
// before use. The package has one price, which fills both of the last two fields.
std::optional<TrackedPack> GameTracking::FindPack(Text packIdentifier) const {
    const PackageInfo* package = GameIAP::I().PackageIdentifierToPackageInfo(packIdentifier);
    if (!package) return {};
    return TrackedPack{packIdentifier, std::string(EnumName(package->Type)), package->Currency, package->Price,
                       package->Price};
}

void GameTracking::TrackPlayMode() {
    const GameData& player = GameData::I();
    I().FirebaseSelectContent("fighter", std::to_string(PlayerFighter()));
    Send("START_PLAY", {{"StartPlay_mode", player.CurrentGameMode()},
                        {"StartPlay_difficultly", player.GetDifficulty(player.CurrentGameMode())},
                        {"StartPlay_stage", CurrentStage()},
                        {"StartPlay_character0", PlayerFighter()},
                        {"StartPlay_max_stage", player.GetStoryModeProgress()}});
    I().TrackLimitedEvent("af_play_battle");
}

// Sends the outcome first and the counts of actions second, both from one copy of the battle's
// figures.
void GameTracking::TrackPlayEnd(Text result) {
    const GameData& player = GameData::I();
    const Session& session = Session::I();
    // With no battle in the session, default figures stand in, so both events still go out and
    // nothing is read through a null battle.
    const BattleStats battle = session.Battle ? *session.Battle : BattleStats();
    // CanReborn tells whether a revive is still to be had, so the answer is turned round: true
    // means that none was used, and "No" is sent. Stars count for a win only. After a loss or an
    // exit, 0 goes out even if the session holds an earlier rating.
    Send("END_PLAY", {{"EndPlay_mode", player.CurrentGameMode()},
                      {"EndPlay_time", RoundToInt(battle.mFightTime)},
                      {"EndPlay_difficultly", player.GetDifficulty(player.CurrentGameMode())},
                      {"EndPlay_stage", CurrentStage()},
                      {"EndPlay_revive", battle.CanReborn ? "No" : "Yes"},
                      {"EndPlay_character0", PlayerFighter()},
                      {"EndPlay_result", result},
                      {"EndPlay_stars", result == "win" ? session.MissionStar : 0}});
    Send("BATTLE_ACTIONS", {{"Battle_Combo1", battle.Battle_Combo[0]},
                            {"Battle_Combo2", battle.Battle_Combo[1]},
                            {"Battle_Combo3", battle.Battle_Combo[2]},
                            {"Battle_Combo4", battle.Battle_Combo[3]},
                            {"Battle_Shot_skill", battle.Battle_Shot_skill},
                            {"Battle_Ulti_skill", battle.Battle_Ulti_skill},
                            {"Battle_Enemy_combo", battle.Battle_Enemy_combo},
                            {"Battle_Enemy_shot_skill", battle.Battle_Enemy_shot_skill},
                            {"Battle_Enemy_Ulti_skill", battle.Battle_Enemy_Ulti_skill},
                            {"Battle_Enemy_Defend", battle.Battle_Enemy_Defend}});
}

void GameTracking::TrackGameSession() {
    // The count is raised before it is read, so the number sent takes in the session that is just
    // starting.
    GameData::I().IncreaseCurrentSession();
    Send("game_session", {{"num", GameData::I().GetCurrentSessionNumber()}});
}

// What "Unlock_detail" holds depends on the reason: the fighter's price for ZENIE, DIAMOND and
// ADS, the last bought pack for IAP_PACK and IAP_SINGLE. For other reasons, such as REWARD, the
// key is missing, so a reader of the event must look at "Unlock_way" first.
void GameTracking::TrackUnlockFighter(int fighterId, FighterUnlockReason reason, Text screen) {
    using enum FighterUnlockReason;
    TrackingParams parameters{{"Unlock_character_id", fighterId}, {"Unlock_way", reason}};
    if (reason == ZENIE || reason == DIAMOND || reason == ADS)
        parameters.Set("Unlock_detail", ConfigDataManager::Fighter(fighterId).unlock_price);
    if (reason == IAP_PACK || reason == IAP_SINGLE) parameters.Set("Unlock_detail", GameIAP::I().LastIAPPack());
    parameters.Set("screen", screen);
    Send("UNLOCK_CHARACTER", parameters);
}

// From here on the trackers read no game state. What they send comes from their arguments, so the
// caller answers for figures such as the gold left after a purchase being up to date.
void GameTracking::TrackTrialChar(int fighterId) { Send("TRIAL", {{"character", fighterId}}); }

void GameTracking::TrackDailyReward(int day, RewardType type, int amount) {
    Send("DAILY_REWARD", {{"DailyReward_day", day}, {"DailyReward_reward", type}, {"DailyReward_detail", amount}});
}

void GameTracking::TrackDailyMission(int missionId, int claimedToday) {
    Send("DAILY_QUEST", {{"DailyQuest_quest_ID_finish", missionId}, {"DailyQuest_number_of_quest", claimedToday}});
}

void GameTracking::TrackCasino(SpinType type, int spinsToday, Text reward, int amount) {
    Send("CASINO", {{"Casino_times_in_day", spinsToday},
                    {"Casino_type", type},
                    {"Casino_reward", reward},
                    {"Casino_reward_detail", amount}});
}

void GameTracking::SkipTutorial(Text tutorial, int step) {
    Send("TUTORIAL_SKIP", {{"type", tutorial}, {"current_step", step}});
}

void GameTracking::TrackUITutorial(int step, Text status) {
    Send("TUTORIAL_UI", {{"current_step", step}, {"status", status}});
}

void GameTracking::EnterPolicy() { Send("ENTER_POLICY", {}); }

void GameTracking::ExitPolicy() { Send("EXIT_POLICY", {}); }

void GameTracking::TrackIAPProgress(Text packId, int purchaseCount, int storyStage, int gold, int diamonds) {
    Send("IAP", {{"IAP_pack_ID", packId},
                 {"IAP_purchase_time", purchaseCount},
                 {"IAP_Story_Stage", storyStage},
                 {"IAP_zenie_remain", gold},
                 {"IAP_diamond_remain", diamonds}});
}

void GameTracking::TrackAdsPackRequest(Text packName, Text location) {
    Send("ADS_PACK_REQUEST", {{"name", packName}, {"location", location}});
}

void GameTracking::TrackAdsPackImpression(Text packName, Text location) {
    Send("ADS_PACK_IMPRESSION", {{"name", packName}, {"location", location}});
}

void GameTracking::TrackAdsPack(Text packName) { Send("ADS_PACK_PURCHASE", {{"name", packName}}); }
