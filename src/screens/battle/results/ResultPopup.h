// What the two win popups share: the battle's prize on show, taken plain or multiplied by an ad, once, however often
// and however fast the buttons are pressed. The prize waits in the save from the deciding blow to the choice.
#pragma once

#include "data/RewardData.h"
#include "data/player/OfferedReward.h"
#include "framework/ui/BaseUIMenu.h"

class EffectTimeCounterAds;
class RewardView;
class Text;

class ResultPopup : public BaseUIMenu {
public:
    void Fields(FieldList& fields) override;
    // A popup closed by another screen leaves its prize to be paid with the rewards that nothing offers.
    void OnDisable() override { mPrize.reset(); }

    Ref<RewardView> Reward;
    // On the ad button: the multiplied amount, and the tag that names the multiplier.
    Ref<Text> AdsRewardText;
    Ref<Text> XRewardText;
    Ref<EffectTimeCounterAds> LoadingIconAds;
    // Optional; shown while the remove-ads offer doubles what is earned.
    Ref<Object> EventTag;

protected:
    // Begins a showing of the battle's prize.
    void Present(OfferedReward::Pointer prize);
    // Once this popup stands: the request for a rating or, when that is not due, the trial fighter's offer.
    static void OfferRatingOrFighter();

    // The prize is still to be chosen.
    bool IsOpen() const { return mPrize && mPrize->IsOpen(); }
    // The popup gives way to the reward's own, and `next` runs when that has closed.
    void GrantPlain(Action next);
    // Takes the plain reward without its popup.
    void KeepPlain() { mPrize->TakePlain(); }
    // Counts down to the ad. If that is watched while the reward is still open, it is granted likewise.
    void ShowAds(std::string itemType, Action next);
    // What a watched ad multiplies the reward by.
    virtual int AdMultiplier() const { return multipReward; }

    std::string Reason(std::string_view suffix) const;
    bool IsCurrency() const { return ::IsCurrency(mRewardType); }
    bool IsFighter() const { return mRewardType == RewardType::CHARACTER; }
    // Only currency multiplies.
    int Multiplied(int multiplier) const;

    OfferedReward::Pointer mPrize;
    RewardType mRewardType = RewardType::ZENIE;
    int mRewardAmount = 0;
    // The multiplier on show.
    int multipReward = 1;
    bool mViewAdsReward = false;

private:
    void UpdateChangeReward();
    void GrantForAd(Action next);
};
