/*
 * Shows the row of daily gifts and lets the player take today's, either plain or multiplied for
 * watching an ad. Init asks DailyTaskManager for an offer on the current gift, and UpdateUI draws
 * each day and picks the buttons that fit that offer. UpdateUI runs again whenever the daily
 * reward event fires while the popup is enabled. Both ways of claiming end in Claim, which takes
 * the offer with a multiplier and closes the popup.
 */
#include "screens/menus/daily/DailyGiftPopup.h"

#include <fmt/format.h>

#include "app/GlobalInfo.h"
#include "data/modes/DailyTaskManager.h"
#include "data/packs/GameIAP.h"
#include "data/remote/GameRemoteConfig.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "framework/anim/NotificationEffect.h"
#include "screens/menus/common/MenuButtons.h"
#include "screens/menus/common/RewardView.h"
#include "screens/menus/common/WatchAd.h"
#include "screens/store/EffectTimeCounterAds.h"

REGISTER_COMPONENT(DailyGiftItem);
REGISTER_COMPONENT(DailyGiftPopup);

namespace {

constexpr int PlainAdMultiplier = 2;

// The ad's own doubling is multiplied by the offer's factor, so an offer factor of 2 gives 2 * 2
// and the button reads "X4".
int AdMultiplier() { return PlainAdMultiplier * GameIAP::I().OfferMultiplier(); }

}  // namespace

void DailyGiftItem::Fields(FieldList& fields) {
    fields.Add("Prize", Prize);
    fields.Add("ClaimText", ClaimText);
    fields.Add("ActiveBackground", ActiveBackground);
    fields.Add("OutLineReward", OutLineReward);
    fields.Add("CheckIcon", CheckIcon);
    fields.Add("EventTag", EventTag);
}

// With `today` at 2, days 0 and 1 get the check icon, day 2 gets the background and outline, and
// its label reads "DAY 3" because days count from 0.
void DailyGiftItem::Show(int day, int today) {
    const bool isClaimed = day < today;
    // A claimed day shows the gift from the config table, while today and later days ask the
    // manager what the gift is.
    const RewardData gift =
        isClaimed ? GlobalInfo::I().GetConfigDailyReward().OriginReward[day] : DailyTaskManager::GiftOfDay(day);
    if (!Prize->Show(gift._Type, gift.CurrentAmount())) Log::Error("DailyGiftPopup UNKNOW REWARD TYPE");
    ClaimText->SetText(fmt::format("DAY {}", day + 1));
    CheckIcon->SetActive(isClaimed);
    ActiveBackground->SetActive(day == today);
    OutLineReward->SetActive(day == today);
    EventTag->SetActive(GameIAP::I().IsRemoveAdsOffer() && !gift.IsFighter());

    NotificationEffect& pulse = *Obj().GetComponentInChildren<NotificationEffect>();
    pulse.SetEnabled(day == today && DailyTaskManager::I().HasDailyReward());
    // A pulse switched off partway would leave the object at whatever scale it had reached, so it
    // is put back to its starting scale.
    if (!pulse.IsEnabled()) pulse.Obj().SetLocalScale(pulse.ScaleFrom);
}

void DailyGiftPopup::Fields(FieldList& fields) {
    BaseUIMenu::Fields(fields);
    fields.Add("DailyGift", DailyGift);
    fields.Add("ButtonClaim", ButtonClaim);
    fields.Add("ClaimCharButton", ClaimCharButton);
    fields.Add("ButtonClaimAds", ButtonClaimAds);
    fields.Add("BackButton", BackButton);
    fields.Add("LoadingIconAds", LoadingIconAds);
    fields.Add("MultiplierText", MultiplierText);
    fields.Add("StatusText", StatusText);
}

void DailyGiftPopup::Awake() {
    // Both plain buttons lead to the same claim; UpdateUI decides which of them is visible.
    BindGuardedButton(ButtonClaim, this, &DailyGiftPopup::OnClaim);
    BindGuardedButton(ClaimCharButton, this, &DailyGiftPopup::OnClaim);
    BindGuardedButton(ButtonClaimAds, this, &DailyGiftPopup::ClaimAds);
    BindGuardedButton(BackButton, this, &DailyGiftPopup::Back, MenuSoundIndex::BACK);
}

void DailyGiftPopup::Init(const ScreenParams&) {
    mOffer = DailyTaskManager::I().OfferDailyReward();
    UpdateUI();
}

bool DailyGiftPopup::OffersAd(const RewardData& gift) {
    return !gift.IsFighter() && !GameRemoteConfig::I().ABtest_RewardDailyGift;
}

void DailyGiftPopup::OnEnable() {
    DailyTaskManager::EventDailyRewardUpdated.Subscribe(this, &DailyGiftPopup::UpdateUI);
}

void DailyGiftPopup::OnDisable() { DailyTaskManager::EventDailyRewardUpdated.Unsubscribe(this); }

// Goes through the button rather than calling Back directly, so it behaves like a press by the
// player.
void DailyGiftPopup::HandleSafeChoice() { BackButton->Press(); }

void DailyGiftPopup::UpdateUI() {
    const DailyTaskManager& daily = DailyTaskManager::I();
    const int today = daily.GetDailyRewardClaimedTime();
    const int days = int(GlobalInfo::I().GetConfigDailyReward().OriginReward.size());
    // The calendar needs at least as many items as the config has gifts, because at() throws when
    // an item is missing.
    for (int day = 0; day < days; ++day) DailyGift.at(day)->Show(day, today);

    const std::optional<RewardData> gift = daily.GetCurrentDailyReward();
    const bool isDue = mOffer && mOffer->IsOpen() && daily.HasDailyReward();
    // The order matters: `gift` may be empty, and it is read only once isDue holds.
    const bool offersAd = isDue && OffersAd(*gift);
    ClaimCharButton->SetActive(isDue && !offersAd);
    ButtonClaimAds->SetActive(offersAd);
    MultiplierText->SetText(fmt::format("X{}", AdMultiplier()));
    StatusText->SetActive(!isDue);
    StatusText->SetText(gift ? "Come back tomorrow for your next gift!" : "You have collected every gift!");

    // UpdateUI can run again while an earlier delay is pending. Without the stop, that delay could
    // reveal the plain claim after the state had changed.
    mReveal.Stop();
    ButtonClaim->SetActive(false);
    if (offersAd) mReveal = After(GlobalInfo::durationToActive, [this] { ButtonClaim->SetActive(true); });
}

void DailyGiftPopup::ClaimAds() {
    if (!mOffer || !mOffer->IsOpen()) return;
    // An empty RewardData stands in when there is no current gift, so the ad's item name can still
    // be built.
    const RewardData gift = DailyTaskManager::I().GetCurrentDailyReward().value_or(RewardData());
    const auto onEarned = [this] {
        Claim(AdMultiplier());
        DailyTaskManager::I().CountMultiplierVideo();
    };
    // A failed or missing ad falls back to the plain claim, so the player gets the gift once and
    // the popup closes.
    WatchAd(*this, LoadingIconAds,
            {.location = UIIdentifier,
             .itemType = AdItemType(gift._Type, gift._Amount, "x2_"),
             .onEarned = onEarned,
             .onFailed = [this] { OnClaim(); },
             .onNoAd = [this] { OnClaim(); }});
}

void DailyGiftPopup::Claim(int multiplier) {
    // Without an offer nothing is taken, but the popup still closes.
    if (mOffer) DailyTaskManager::Take(*mOffer, multiplier);
    Pop();
}

// The gift stays to be claimed.
void DailyGiftPopup::Back() { Pop(); }
