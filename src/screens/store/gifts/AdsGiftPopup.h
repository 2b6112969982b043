// Three gifts that the player unlocks one after another, each by watching an ad.
#pragma once

#include "data/RewardData.h"
#include "framework/ui/BaseUIMenu.h"

class Button;
class Text;

// One gift: taken, next in turn, or still out of reach.
class AdsGiftCard : public BaseUIComp {
public:
    void Fields(FieldList& fields) override;

    // `turnsAway` is 0 for the next gift, and below 0 for one that has been taken.
    void Show(int turnsAway);

    RewardData RewardConfig;
    Ref<Text> Amount;
    // It carries its own countdown.
    Ref<Button> UseButton;
    Ref<Object> ImageADS, LockedMark, TakenMark;
    // Shown under the remove-ads offer.
    Ref<Object> EventTag;
};

class AdsGiftPopup : public BaseUIMenu {
public:
    void Fields(FieldList& fields) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Init(const ScreenParams&) override { UpdateUI(); }
    void HandleSafeChoice() override;

    std::vector<Ref<AdsGiftCard>> Gifts;
    Ref<Button> BackButton;

private:
    void UpdateUI();
    void WatchFor(const AdsGiftCard& gift);
    void Claim(RewardData gift);
};
