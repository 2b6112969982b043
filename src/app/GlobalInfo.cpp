/*
 * Holds the art, tables and settings shared by the menus, and makes the choices that depend on
 * them: how much an ad multiplies a reward, which story table applies, which icon fits an amount,
 * and when an offer or a notice pops up. Fields ties the members to their asset names, and Awake
 * then numbers both story tables. The choices are worked out again on each call from the daily
 * tasks, the purchases, the player's record and the remote settings, so their answers can change
 * during a run.
 */
#include "app/GlobalInfo.h"

#include "app/GameManager.h"
#include "data/modes/DailyTaskManager.h"
#include "data/packs/GameIAP.h"
#include "data/player/GameData.h"
#include "data/remote/GameRemoteConfig.h"
#include "engine/ui/Image.h"
#include "framework/core/Utility.h"
#include "framework/ui/CanvasManager.h"

REGISTER_COMPONENT(GlobalInfo);

namespace {

constexpr int PlainAdMultiplier = 2;
constexpr int BoostedAdMultiplier = 4;
constexpr int BestAdMultiplier = 5;
constexpr int WinsBetweenOffers = 3;

// Due at 0, 3, 6 wins and so on. Zero counts as due as well, so a caller that wants at least one
// win has to test for it.
bool IsOfferDue() { return GameData::I().GetWinCount() % WinsBetweenOffers == 0; }

}  // namespace

void SpriteAsset::Fields(FieldList& fields) {
    fields.Add("Icon_DP", Icon_DP);
    fields.Add("Icon_FighterButton", Icon_FighterButton);
    fields.Add("Icon_PoolTutorial", Icon_PoolTutorial);
    fields.Add("Icon_Rate", Icon_Rate);
    fields.Add("Icon_Start", Icon_Start);
}

void GlobalInfo::Fields(FieldList& fields) {
    fields.Add("lengthMoneyObject", lengthMoneyObject);
    fields.Add("_ConfigDailyReward", _ConfigDailyReward);
    fields.Add("_ConfigStoryMode_Android", _ConfigStoryMode_Android);
    fields.Add("_ConfigStoryModeNew", _ConfigStoryModeNew);
    // The count checked below is the number of STORY plus one. A mode added after STORY would not
    // be covered, so the check has to move to the new last mode.
    fields.Add("_ConfigGameMode", _ConfigGameMode);
    // Looked up by mode.
    fields.Check(_ConfigGameMode.size() == size_t(GameMode::STORY) + 1, "one game mode for each mode");
    fields.Add("_ConfigAdsPackIAP", _ConfigAdsPackIAP);
    fields.Add("configCoinAds", configCoinAds);
    fields.Add("configDiamondAds", configDiamondAds);
    fields.Add("skeletonDataAndroid", skeletonDataAndroid);
    fields.Add("RewardIcon", RewardIcon);
    fields.Add("amountRewardIconGold", amountRewardIconGold);
    fields.Add("amountRewardIconDiamond", amountRewardIconDiamond);
    fields.Add("IconRewardGold", IconRewardGold);
    fields.Add("IconRewardDiamond", IconRewardDiamond);
    fields.Add("sizeGold", sizeGold);
    fields.Add("sizeDiamond", sizeDiamond);
    fields.Add("spriteButtons", spriteButtons);
    fields.Add("TournamentWinColor", TournamentWinColor);
    fields.Add("TournamentLoseColor", TournamentLoseColor);
    fields.Add("TournamentNodeColor", TournamentNodeColor);
    fields.Add("TournamentNodeStatus", TournamentNodeStatus);
    fields.Add("Hits", Hits);
    fields.Add("HeroBackground", HeroBackground);
    fields.Add("HeroBackgroundColor", HeroBackgroundColor);
    fields.Add("DailyTask", DailyTask);
    fields.Add("BG_Ranks_Shop", BG_Ranks_Shop);
    fields.Add("BG_Ranks_Choose", BG_Ranks_Choose);
    fields.Add("BG_Ranks_Border_Choose", BG_Ranks_Border_Choose);
    fields.Add("BG_Ranks_BGUnlock_Choose", BG_Ranks_BGUnlock_Choose);
    fields.Add("BG_Ranks_Color", BG_Ranks_Color);
    fields.Add("BG_Ranks_BGUnlock_Color", BG_Ranks_BGUnlock_Color);
    fields.Add("NewControl", NewControl);
    fields.Add("NewControlJoy", NewControlJoy);
    fields.Add("MiniMap", MiniMap);
    fields.Add("Colors", Colors);
    fields.Add("spriteAsset_IOS", spriteAsset_IOS);
    fields.Add("spriteAsset_Android", spriteAsset_Android);
    fields.Add("showPacks", showPacks);
}

// Both tables get their ids, because GetConfigStoryMode chooses between them only when it is
// called, and the remote setting may pick either.
void GlobalInfo::Awake() {
    _ConfigStoryMode_Android.SetID();
    _ConfigStoryModeNew.SetID();
}

bool GlobalInfo::IsFirstLogin() {
    const DailyTaskManager& daily = DailyTaskManager::I();
    return daily.GetCounterInGameOnDay() == 1 && !daily.GetIsWasWV();
}

// Without a boost the factor is 2. IsActiveX4 or a first login raises it to 4, or to 5 if
// IsActiveX5 holds as well; IsActiveX5 alone changes nothing. The offer's factor then multiplies
// the result: 4 with an offer of 2 gives 8.
int GlobalInfo::ADSDoubleReward() {
    const DailyTaskManager& daily = DailyTaskManager::I();
    int multiplier = PlainAdMultiplier;
    if (daily.IsActiveX4() || IsFirstLogin()) multiplier = daily.IsActiveX5() ? BestAdMultiplier : BoostedAdMultiplier;
    return multiplier * GameIAP::I().OfferMultiplier();
}

const char* GlobalInfo::UIPopupSuggestCharacter() {
    return GameRemoteConfig::I().IsShowRank ? UIPopupSuggestCharacter_Rank : UIPopupSuggestCharacter_Old;
}

// Returns a reference to the table in use now. A caller that keeps it stays with that table even
// if the remote setting changes later.
const ConfigStoryMode& GlobalInfo::GetConfigStoryMode() const {
    return GameRemoteConfig::I().IsChangeStory ? _ConfigStoryModeNew : CurrentConfigStoryMode();
}

// An empty image reference is ignored, so optional images need no test at the call. IsPlatformIOS
// is a constant false, so the Android sprite is the one taken.
void GlobalInfo::ChangeSpritePlatform(Ref<Image> image, const Sprite& iosSprite, const Sprite& androidSprite) {
    if (image) image->sprite = GameManager::IsPlatformIOS ? iosSprite : androidSprite;
}

void GlobalInfo::GetIconRewardCurrency(Image& rewardImage, int currentAmount, const std::vector<int>& amountRewardIcons,
                                       const std::vector<Sprite>& iconRewards, const std::vector<Vec2>& sizes) {
    // With no tiers there is nothing to choose from: the image shrinks to one unit each way and
    // keeps its sprite.
    if (amountRewardIcons.empty()) {
        rewardImage.Rect().SetSize({1, 1});
        return;
    }
    // Climbs while the amount is above the tier's limit and a further tier exists. With limits
    // 100, 500 and 1000, an amount of 100 stays at tier 0, 300 gives tier 1, and 5000 stops at
    // tier 2. The last limit is never compared. The icons and sizes need an entry for each tier,
    // or at() throws.
    size_t tier = 0;
    while (tier + 1 < amountRewardIcons.size() && amountRewardIcons[tier] < currentAmount) ++tier;
    rewardImage.sprite = iconRewards.at(tier);
    rewardImage.Rect().SetSize(sizes.at(tier));
}

void GlobalInfo::GetIconRewardCurrency(Image& rewardImage, RewardType currency, int currentAmount) const {
    // Any currency other than DIAMOND gets the gold icons.
    if (currency == RewardType::DIAMOND)
        GetIconRewardCurrency(rewardImage, currentAmount, amountRewardIconDiamond, IconRewardDiamond, sizeDiamond);
    else
        GetIconRewardCurrency(rewardImage, currentAmount, amountRewardIconGold, IconRewardGold, sizeGold);
}

Routine GlobalInfo::ShowPackAds(std::string, bool) { co_await EndOfFrame(); }

void GlobalInfo::ShowAdsPackEndGame(const BaseUIMenu& menu) {
    const bool due = IsOfferDue() && !Utility::HasInternet() && !GameIAP::I().IsOwned(GameIAP::ENDGAME_Pack);
    // Written on every call, so a flag left from an earlier offer is cleared when none is due.
    GameData::I().SetIsActivePackAds(due);
    if (due) CanvasManager::Push(UIPopupIAPPack, {GameIAP::ENDGAME_Pack, menu.UIIdentifier});
}

void GlobalInfo::ShowAdsPackRemoveAds(const BaseUIMenu& menu) {
    GameData& player = GameData::I();
    // Zero wins would pass as due, since 0 % 3 is 0, so a player who has not won yet is turned
    // away here.
    if (!IsOfferDue() || player.GetWinCount() == 0) return;
    if (GameIAP::I().IsOwned(GameIAP::RemoveAdsPack02) || !Utility::HasInternet()) return;
    // The sum is made in 64 bits, so that a counter already at the largest int does not overflow
    // before Saturate limits it.
    player.SetCounterShowPackAdsOffer(Saturate(int64_t(player.CounterShowPackAdsOffer()) + 1));
    CanvasManager::Push(UIPopupIAPPack, {GameIAP::RemoveAdsPack02, menu.UIIdentifier});
}

void GlobalInfo::ShowUnlockTutorialWhenWinStory() {
    const GameRemoteConfig& remote = GameRemoteConfig::I();
    // The progress must equal the unlocking level exactly. With a level of 5, the notice comes at
    // 5 and no longer at 6.
    if (!remote.IsUnlockTournament || GameData::I().GetStoryModeProgress() != remote.levelUnlockTournament) return;
    CanvasManager::Push(UIPopupMessageTournament,
                        {"Tournament", "Defeat all fighter in the World Tournament to become the Greatest Fighter!",
                         Action(), Action()});
}
