#include "screens/menus/common/AdsMessagePopup.h"

#include "app/GlobalInfo.h"
#include "data/Saturate.h"
#include "data/packs/GameIAP.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/menus/common/MenuButtons.h"
#include "screens/menus/common/PopupParts.h"
#include "screens/menus/common/RewardView.h"
#include "screens/menus/common/WatchAd.h"
#include "screens/store/EffectTimeCounterAds.h"

REGISTER_COMPONENT(AdsMessagePopup);

namespace {
enum Param { TitleParam, TextParam, NoParam, YesParam, ParamCount };
}

void AdsMessagePopup::Fields(FieldList& fields) {
    BaseUIMenu::Fields(fields);
    fields.Add("PopupTitleBG", PopupTitleBG);
    fields.Add("PopupTitleText", PopupTitleText);
    fields.Add("ContentText", ContentText);
    fields.Add("ButtonYes", ButtonYes);
    fields.Add("ClaimButton", ClaimButton);
    fields.Add("ButtonNo", ButtonNo);
    fields.Add("Reward", Reward);
    fields.Add("RewardAmount", RewardAmount);
    fields.Add("LoadingIconAds", LoadingIconAds);
    fields.Optional("EventTag", EventTag);
    fields.Optional("XRewardText", XRewardText);
}

void AdsMessagePopup::Awake() {
    BindGuardedButton(ButtonYes, this, &AdsMessagePopup::OnYes);
    BindGuardedButton(ClaimButton, this, &AdsMessagePopup::OnYes);
    const auto onNo = [this] { Answer(mNoCallback); };
    BindGuardedButton(ButtonNo, this, onNo, MenuSoundIndex::BACK);
}

void AdsMessagePopup::Init(const ScreenParams& initParams) {
    if (initParams.Size() < ParamCount) Log::Info("[AdsMessagePopup] Not enough params");
    SetPopupTitle(*PopupTitleText, PopupTitleBG, initParams.GetOr<std::string>(TitleParam));
    ContentText->SetText(initParams.GetOr<std::string>(TextParam));
    mNoCallback = OptionalAction(initParams, NoParam);
    mYesCallback = OptionalAction(initParams, YesParam);
    Reward->SetActive(false);
    ClaimButton->SetActive(false);
    ButtonNo->SetActive(true);
}

void AdsMessagePopup::HandleSafeChoice() { ButtonNo->Press(); }

void AdsMessagePopup::SetReward(RewardType type, int amount, int multiplier) {
    const bool isFighter = type == RewardType::CHARACTER;
    const bool isCurrency = IsCurrency(type);
    ButtonYes->SetActive(!isFighter);
    ClaimButton->SetActive(isFighter);
    Reward->SetActive(isFighter || isCurrency);
    if (type == RewardType::CUSTOM) Log::Error("Not support");
    if (!isFighter && !isCurrency) return;

    Reward->Show(type, amount);
    if (isCurrency) ShowMultiplied(type, amount, multiplier);
    ButtonNo->SetActive(false);
    After(GlobalInfo::durationToActive, [this] { ButtonNo->SetActive(true); });
}

void AdsMessagePopup::ShowMultiplied(RewardType currency, int amount, int multiplier) {
    RewardAmount->SetText(CurrencyLabel(currency, SaturatedProduct(amount, multiplier)));
    if (EventTag) EventTag->SetActive(GameIAP::I().IsRemoveAdsOffer());
    if (XRewardText) XRewardText->SetText(fmt::format("X{}", multiplier));
}

void AdsMessagePopup::OnYes() {
    AfterAdCountdown(*this, LoadingIconAds, [this] { Answer(mYesCallback); });
}

void AdsMessagePopup::Answer(Action action) {
    if (action) action();
    Pop();
}
