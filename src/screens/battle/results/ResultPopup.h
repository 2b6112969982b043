// What the two win popups share: a reward on show that can be taken plain or multiplied by an ad, and that is
// settled once, however often and however fast the buttons are pressed. The plain reward is the player's already:
// the battle granted it at its deciding blow.
#pragma once

#include <memory>

#include "data/RewardData.h"
#include "data/player/OfferedReward.h"
#include "framework/ui/BaseUIMenu.h"

class EffectTimeCounterAds;
class RewardView;
class Text;

class ResultPopup : public BaseUIMenu {
public:
    void Fields(FieldList& fields) override;

    // Rates the player's side, from 0 to 3 stars, into `Session::MissionStar`.
    static void CalculateMissionStar();

    Ref<RewardView> Reward;
    // On the ad button: the multiplied amount, and the tag that names the multiplier.
    Ref<Text> AdsRewardText;
    Ref<Text> XRewardText;
    Ref<EffectTimeCounterAds> LoadingIconAds;
    // Optional; shown while the remove-ads offer doubles what is earned.
    Ref<Object> EventTag;

protected:
    // Begins a showing of the battle's prize.
    void Present(std::shared_ptr<OfferedReward> prize);
    // Once this popup stands: the request for a rating or, when that is not due, the trial fighter's offer.
    static void OfferRatingOrFighter();

    // True only the first time in a showing.
    bool Settle() { return !std::exchange(mIsSettled, true); }
    // The popup gives way to the reward's own, and `next` runs when that has closed.
    void GrantPlain(Action next);
    // Completes the plain reward without its popup; answers what that popup would show.
    std::optional<int> KeepPlain() { return mPrize->Complete(mRewardAmount, Reason("_normal")); }
    // Counts down to the ad. If that is watched while the reward is still open, it is granted likewise.
    void ShowAds(std::string itemType, Action next);
    // What a watched ad multiplies the reward by.
    virtual int AdMultiplier() const { return multipReward; }

    std::string Reason(std::string_view suffix) const;
    bool IsCurrency() const { return ::IsCurrency(mRewardType); }
    bool IsFighter() const { return mRewardType == RewardType::CHARACTER; }
    // Only currency multiplies.
    int Multiplied(int multiplier) const;

    std::shared_ptr<OfferedReward> mPrize;
    RewardType mRewardType = RewardType::ZENIE;
    int mRewardAmount = 0;
    // The multiplier on show.
    int multipReward = 1;
    bool mViewAdsReward = false;
    bool mIsSettled = false;

private:
    void UpdateChangeReward();
    void GrantForAd(Action next);
};
