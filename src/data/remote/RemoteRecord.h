// What is kept of the remote values, so that they also apply on a start without a connection, and the state of the
// two-hour offer. The names are the keys of the save file.
#pragma once

#include <cstdint>
#include <string>

class FieldList;

struct RemoteRecord {
    static constexpr int64_t NoOffer = -1;

    void Fields(FieldList& fields);

    std::string FighterPriceV2;
    std::string AdsPackRemoteData;
    // These five go back to their defaults at every start.
    std::string AdsTimeCounter;
    std::string UnlockTournament;
    std::string PackRemoveAdsOfferDiamond;
    std::string ShowButton2HrsAdsOffer;
    std::string ShowButtonRewardNoAdsFirstMatch;

    // In hours, from a file time.
    int64_t Duration2HrsAdsOffer = 0;
    int64_t Active2HrsAdsOffer = NoOffer;
    int CounterAdsBuyAdsOffser = 0;
    bool IsAdsRemoved = false;
    bool IsRewardNoAdsFirstMatch = true;

    bool _MainMenuIAPPromo = true;
    bool _ShowCharacterInMainMenu = true;
    bool _IsChangeStory = false;
    bool _IsChangeControl = true;
    bool _isX4Reward = true;
    bool _isShowLoadingPopup = true;
    bool _ABtest_RewardDailyTask = true;
    bool _ABtest_RewardDailyGift = true;
    bool _StoryRemoveStep = false;
};
