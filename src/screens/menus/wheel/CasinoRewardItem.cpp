/*
 * Shows a prize by switching the cell's parts according to its type, for both the wheel and the
 * ten-spin popup. Setting a prize also ends the winning flash, so painting the wheel again clears
 * the last win.
 */
#include "screens/menus/wheel/CasinoRewardItem.h"

#include "app/AnimationIndex.h"
#include "data/packs/GameIAP.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Animator.h"
#include "screens/menus/common/RewardView.h"

REGISTER_COMPONENT(CasinoRewardItem);

void CasinoRewardItem::Fields(FieldList& fields) {
    fields.Add("Prize", Prize);
    fields.Add("NoAdsImage", NoAdsImage);
    fields.Add("EventTag", EventTag);
    fields.Optional("RewardOutline", RewardOutline);
}

void CasinoRewardItem::SetReward(RewardType type, int amount) {
    rewardType = type;
    currentAmount = amount;
    ShowWon(false);
    Prize->Show(type, amount);
    NoAdsImage->SetActive(type == RewardType::CUSTOM);
    EventTag->SetActive(type != RewardType::CHARACTER && GameIAP::I().IsRemoveAdsOffer());
}

void CasinoRewardItem::ShowWon(bool won) {
    // The outline is an optional field, so a cell without one ignores the call.
    if (RewardOutline) RewardOutline->Play(won ? AnimationIndex::AnimHPAlert : AnimationIndex::AnimHPAlertNormal);
}
