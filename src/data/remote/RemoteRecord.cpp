/*
 * Ties each kept value to its key, so that this one list decides what the stored record looks
 * like. Every key is spelled exactly as its member is; a key changed here no longer matches an
 * entry stored under the old one.
 */
#include "data/remote/RemoteRecord.h"

#include "engine/assets/Fields.h"

void RemoteRecord::Fields(FieldList& fields) {
    // The first seven are strings, stored as they were received; turning them into numbers or
    // switches is up to the code that uses them.
    fields.Add("FighterPriceV2", FighterPriceV2);
    fields.Add("AdsPackRemoteData", AdsPackRemoteData);
    fields.Add("AdsTimeCounter", AdsTimeCounter);
    fields.Add("UnlockTournament", UnlockTournament);
    fields.Add("PackRemoveAdsOfferDiamond", PackRemoveAdsOfferDiamond);
    fields.Add("ShowButton2HrsAdsOffer", ShowButton2HrsAdsOffer);
    fields.Add("ShowButtonRewardNoAdsFirstMatch", ShowButtonRewardNoAdsFirstMatch);
    fields.Add("Duration2HrsAdsOffer", Duration2HrsAdsOffer);
    fields.Add("Active2HrsAdsOffer", Active2HrsAdsOffer);
    fields.Add("CounterAdsBuyAdsOffser", CounterAdsBuyAdsOffser);
    fields.Add("IsAdsRemoved", IsAdsRemoved);
    fields.Add("IsRewardNoAdsFirstMatch", IsRewardNoAdsFirstMatch);
    fields.Add("_MainMenuIAPPromo", _MainMenuIAPPromo);
    fields.Add("_ShowCharacterInMainMenu", _ShowCharacterInMainMenu);
    fields.Add("_IsChangeStory", _IsChangeStory);
    fields.Add("_IsChangeControl", _IsChangeControl);
    fields.Add("_isX4Reward", _isX4Reward);
    fields.Add("_isShowLoadingPopup", _isShowLoadingPopup);
    fields.Add("_ABtest_RewardDailyTask", _ABtest_RewardDailyTask);
    fields.Add("_ABtest_RewardDailyGift", _ABtest_RewardDailyGift);
    fields.Add("_StoryRemoveStep", _StoryRemoveStep);
}
