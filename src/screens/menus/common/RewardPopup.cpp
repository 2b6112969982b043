/*
 * Reads a reward from the push parameters, lets the RewardView draw it and then calls the virtual
 * Present, which a derived popup can override to delay the sound and the coins. Closing by any
 * route ends in Pop, which hands control to the stored action.
 */
#include "screens/menus/common/RewardPopup.h"

#include "data/RewardData.h"
#include "engine/assets/Fields.h"
#include "engine/base/Log.h"
#include "engine/ui/RectTransform.h"
#include "screens/menus/common/MenuButtons.h"
#include "screens/menus/common/RewardView.h"
#include "screens/menus/effects/EffectMoneyJumps.h"

REGISTER_COMPONENT(RewardPopup);

namespace {
// The names are positions in the parameter list, and ParamCount, 5, is the length of the full
// form.
enum Param { TypeParam, AmountParam, CallbackParam, CountUpParam, CountFromParam, ParamCount };
}

void RewardPopup::Fields(FieldList& fields) {
    BaseUIMenu::Fields(fields);
    fields.Add("Reward", Reward);
    fields.Add("CloseButton", CloseButton);
    fields.Optional("CoinBurst", CoinBurst);
    fields.Optional("RecButton", RecButton);
    fields.Add("sizeChar", sizeChar);
    fields.Add("sizeItem", sizeItem);
}

void RewardPopup::Awake() { CloseButton->onClick.Subscribe(this, &RewardPopup::Pop); }

void RewardPopup::Init(const ScreenParams& initParams) {
    if (initParams.Size() <= CallbackParam) Log::Info("[RewardPopup] Not enough params");
    mRewardType = initParams.Get<RewardType>(TypeParam);
    mAmount = initParams.Get<int>(AmountParam);
    mCallback = initParams.GetOr<Action>(CallbackParam);
    // The callback is already stored at this point, so it still runs when an unsupported kind
    // closes the popup.
    if (!Reward->Show(mRewardType, mAmount)) {
        Log::Error("Not support reward");
        return Pop();
    }
    if (RecButton) RecButton->SetSize(mRewardType == RewardType::CHARACTER ? sizeChar : sizeItem);
    // Positions 3 and 4 are read only from a full list. {ZENIE, 100, action, true, 50} counts from
    // 50 to 100. This must follow Show, which stops tweens on the amount.
    if (initParams.Size() == ParamCount && initParams.Get<bool>(CountUpParam))
        Reward->CountUp(initParams.Get<int>(CountFromParam), mAmount);
    Present();
}

void RewardPopup::Present() {
    PlayMenuSound(MenuSoundIndex::REWARD);
    if (CoinBurst && IsCurrency(mRewardType)) CoinBurst->SpawnMoney(mRewardType == RewardType::ZENIE);
}

void RewardPopup::Pop() {
    PlayMenuSound(MenuSoundIndex::CLICK);
    // The action may push this very popup again.
    const Action callback = std::exchange(mCallback, {});
    BaseUIMenu::Pop();
    if (callback) callback();
}

void RewardPopup::HandleSafeChoice() { CloseButton->Press(); }
