/*
 * Shows a row of gifts of which only the next in turn can be claimed, by watching an ad. The saved
 * number of claimed gifts is the only state: UpdateUI compares each card's index with it, and
 * Claim raises it and repaints. A change in the availability of reward ads also repaints the cards
 * while the popup is enabled.
 */
#include "screens/store/gifts/AdsGiftPopup.h"

#include <fmt/format.h>

#include "app/GlobalInfo.h"
#include "data/modes/DailyTaskManager.h"
#include "data/packs/GameIAP.h"
#include "data/player/GameData.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"
#include "framework/ads/AdsManager.h"
#include "screens/menus/common/MenuButtons.h"
#include "screens/menus/common/WatchAd.h"

REGISTER_COMPONENT(AdsGiftCard);
REGISTER_COMPONENT(AdsGiftPopup);

void AdsGiftCard::Fields(FieldList& fields) {
    fields.Add("RewardConfig", RewardConfig);
    fields.Add("Amount", Amount);
    fields.Add("UseButton", UseButton);
    fields.Add("ImageADS", ImageADS);
    fields.Add("LockedMark", LockedMark);
    fields.Add("TakenMark", TakenMark);
    fields.Add("EventTag", EventTag);
}

void AdsGiftCard::Show(int turnsAway) {
    const int amount = RewardConfig.CurrentAmount();
    if (RewardConfig._Type == RewardType::ZENIE)
        Amount->SetText(fmt::format("{} {}", amount, GlobalInfo::IconGold4));
    else if (RewardConfig._Type == RewardType::DIAMOND)
        Amount->SetText(fmt::format("{} {}", amount, GlobalInfo::IconDiamond5));
    else
        Amount->SetNumber(amount);
    // Only the card whose turn it is can be pressed, which keeps the gifts in order, since Claim
    // itself does not check which one was watched for.
    SetInteractable(*UseButton, turnsAway == 0);
    ImageADS->SetActive(turnsAway == 0);
    LockedMark->SetActive(turnsAway > 0);
    TakenMark->SetActive(turnsAway < 0);
    EventTag->SetActive(GameIAP::I().IsRemoveAdsOffer());
}

void AdsGiftPopup::Fields(FieldList& fields) {
    BaseUIMenu::Fields(fields);
    fields.Add("Gifts", Gifts);
    // The claimed count is compared with positions in this list, so the list must be as long as
    // the count can grow.
    fields.Check(Gifts.size() == GameData::MaxAdsGift, "there must be three gifts");
    fields.Add("BackButton", BackButton);
}

void AdsGiftPopup::Awake() {
    BindGuardedButton(BackButton, this, &AdsGiftPopup::Pop, MenuSoundIndex::BACK);
    for (const Ref<AdsGiftCard>& gift : Gifts)
        BindGuardedButton(gift->UseButton, this, [this, gift] { WatchFor(*gift); });
}

void AdsGiftPopup::OnEnable() {
    AdsManager::EventOnRewardAdsChanged.Subscribe(this, [this](bool) { UpdateUI(); });
}

void AdsGiftPopup::OnDisable() { AdsManager::EventOnRewardAdsChanged.Unsubscribe(this); }
void AdsGiftPopup::HandleSafeChoice() { BackButton->Press(); }

void AdsGiftPopup::UpdateUI() {
    // With one gift claimed the three cards get -1, 0 and 1: taken, next and locked. With all
    // three claimed they get -3, -2 and -1, so none can be pressed.
    for (int i = 0; i < int(Gifts.size()); ++i) Gifts[i]->Show(i - GameData::I().GetAdsGiftClaimed());
}

void AdsGiftPopup::WatchFor(const AdsGiftCard& gift) {
    // The reward is copied into the callback, which therefore does not depend on the `gift`
    // reference while the ad runs.
    WatchAd(*this, gift.UseButton->GetComponent<AdCountdown>(),
            {.location = UIIdentifier,
             .itemType = std::string(EnumName(gift.RewardConfig._Type)),
             .onEarned = [this, reward = gift.RewardConfig] { Claim(reward); },
             .onFailed = [this] { UpdateUI(); }});
}

void AdsGiftPopup::Claim(RewardData gift) {
    GameData::I().ClaimReward(gift._Type, gift.CurrentAmount(), "adsgift", UIIdentifier);
    // The count must go up before UpdateUI, or the card just claimed would still be painted as the
    // next one.
    GameData::I().ClaimOneAdsGift();
    DailyTaskManager::I().CountMultiplierVideo();
    UpdateUI();
}
