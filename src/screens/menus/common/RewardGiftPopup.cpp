/*
 * Puts a closed box in front of the reward. Present shows the box and starts its animation; the
 * end of that animation, or an earlier Pop, leads to Complete, which uncovers the reward, grants
 * it and only then runs the base class's Present with its sound and coins.
 */
#include "screens/menus/common/RewardGiftPopup.h"

#include "data/player/GameData.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"

REGISTER_COMPONENT(RewardGiftPopup);

void RewardGiftPopup::Fields(FieldList& fields) {
    RewardPopup::Fields(fields);
    fields.Add("GiftBox", GiftBox);
    fields.Add("RewardArea", RewardArea);
    fields.Add("AnimGiftBox", AnimGiftBox);
}

void RewardGiftPopup::Awake() {
    RewardPopup::Awake();
    AnimGiftBox->onComplete.Subscribe(this, [this](const std::string&) { Complete(); });
}

void RewardGiftPopup::Present() {
    SetWrapped(true);
    AnimGiftBox->Restart("open");
}

// Another screen may close the popup while the box is still shut.
void RewardGiftPopup::Pop() {
    Complete();
    RewardPopup::Pop();
}

void RewardGiftPopup::HandleSafeChoice() {
    if (!mWrapped) RewardPopup::HandleSafeChoice();
}

void RewardGiftPopup::SetWrapped(bool wrapped) {
    mWrapped = wrapped;
    GiftBox->SetActive(wrapped);
    RewardArea->SetActive(!wrapped);
    CloseButton->SetActive(!wrapped);
}

void RewardGiftPopup::Complete() {
    // The animation's end and Pop both come here. Whichever is first clears mWrapped, so the other
    // grants nothing.
    if (!mWrapped) return;
    SetWrapped(false);
    GameData::I().ClaimReward(mRewardType, mAmount, "Ads Random", "", false);
    RewardPopup::Present();
}
