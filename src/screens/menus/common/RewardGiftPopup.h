// The reward popup for a random gift. A box opens first, and the popup itself grants what was inside, exactly once.
#pragma once

#include "screens/menus/common/RewardPopup.h"

class Animator;

class RewardGiftPopup : public RewardPopup {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void Pop() override;
    void HandleSafeChoice() override;

    Ref<Object> GiftBox;
    Ref<Object> RewardArea;
    Ref<Animator> AnimGiftBox;

protected:
    void Present() override;

private:
    void SetWrapped(bool wrapped);
    void Complete();

    bool mWrapped = false;
};
