/*
 * Offers a fixed number of diamonds, times the current ad multiplier, for watching one ad. Init
 * paints the texts, Yes starts the ad, and both outcomes of the ad meet in Finish, which grants
 * what was earned, ends the main menu's offer and closes the popup. Declining only closes it, so
 * the offer stays.
 */
#include "screens/store/gifts/AdsDiamondPopup.h"

#include <fmt/format.h>

#include "app/GlobalInfo.h"
#include "data/packs/GameIAP.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Text.h"
#include "screens/menus/common/MenuButtons.h"
#include "screens/menus/common/WatchAd.h"
#include "screens/store/gifts/AdCurrency.h"

REGISTER_COMPONENT(AdsDiamondPopup);

void AdsDiamondPopup::Fields(FieldList& fields) {
    BaseUIMenu::Fields(fields);
    fields.Add("ButtonYes", ButtonYes);
    fields.Add("ButtonNo", ButtonNo);
    fields.Optional("RewardAmount", RewardAmount);
    fields.Optional("FirstTimeBonus_Amount", FirstTimeBonus_Amount);
    fields.Optional("XRewardText", XRewardText);
    fields.Optional("EventTag", EventTag);
}

void AdsDiamondPopup::Awake() {
    BindGuardedButton(ButtonYes, this, &AdsDiamondPopup::Yes);
    BindGuardedButton(ButtonNo, this, &AdsDiamondPopup::Pop, MenuSoundIndex::BACK);
}

void AdsDiamondPopup::Init(const ScreenParams&) {
    // With a multiplier of 2 the bonus text reads 5x2, XRewardText shows 2 and RewardAmount shows
    // 10.
    const int multiplier = GlobalInfo::ADSDoubleReward();
    if (FirstTimeBonus_Amount) {
        FirstTimeBonus_Amount->SetActive(AdCurrency::IsFirstTime(RewardType::DIAMOND));
        FirstTimeBonus_Amount->SetText(
            fmt::format("First Time Bonus + {}x{} {}", AdsDiamondReward, multiplier, GlobalInfo::IconDiamond5));
    }
    if (XRewardText) XRewardText->SetText(fmt::format("<size=35>X</size> {}", multiplier));
    if (RewardAmount)
        RewardAmount->SetText(fmt::format("{} {}", multiplier * AdsDiamondReward, GlobalInfo::IconDiamond5));
    if (EventTag) EventTag->SetActive(GameIAP::I().IsRemoveAdsOffer());
}

void AdsDiamondPopup::HandleSafeChoice() { ButtonNo->Press(); }

void AdsDiamondPopup::Yes() {
    // The amount is worked out when the ad has been earned, with the multiplier of that moment,
    // and not when the popup opens.
    WatchAd(*this, ButtonYes->GetComponent<AdCountdown>(),
            {.location = UIIdentifier,
             .itemType = std::string(EnumName(RewardType::DIAMOND)),
             .onEarned = [this] { Finish(GlobalInfo::ADSDoubleReward() * AdsDiamondReward); },
             .onFailed = [this] { Finish(0); }});
}

// Zero stands for a failed ad: nothing is granted or counted, but the offer still ends.
void AdsDiamondPopup::Finish(int diamondsEarned) {
    if (diamondsEarned > 0) AdCurrency::Claim(RewardType::DIAMOND, diamondsEarned, UIIdentifier);
    AdCurrency::EndMainMenuOffer();
    Pop();
}
