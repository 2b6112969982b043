/*
 * Switches between two groups of widgets, one for a fighter and one for an item, and fills the one
 * that fits the reward. Show sets the final state at once; CountUp may then replace the still
 * number with a running one, so it has to come second.
 */
#include "screens/menus/common/RewardView.h"

#include "app/GlobalInfo.h"
#include "data/tables/ConfigDataManager.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetTweens.h"

REGISTER_COMPONENT(RewardView);

constexpr float CountSeconds = 1;

void RewardView::Fields(FieldList& fields) {
    fields.Add("ItemImage", ItemImage);
    fields.Add("FighterImage", FighterImage);
    fields.Add("Amount", Amount);
    fields.Add("NameCharText", NameCharText);
    fields.Add("Shadow", Shadow);
    fields.Add("shadowWidthPlus", shadowWidthPlus);
    fields.Add("boosterSize", boosterSize);
}

bool RewardView::Show(RewardType type, int amount) {
    const bool isFighter = type == RewardType::CHARACTER;
    const bool isItem = !isFighter && type != RewardType::CUSTOM;
    FighterImage->Obj().Parent()->SetActive(isFighter);
    ItemImage->Obj().Parent()->SetActive(isItem);
    if (isFighter) {
        // For a fighter the amount is not a quantity but the id to look up.
        const ConfigFighterRecord& fighter = ConfigDataManager::Fighter(amount);
        FighterImage->sprite = fighter.avatar_full;
        NameCharText->SetText(fighter.name);
    }
    // A fighter is finished here and returns true; CUSTOM returns false with both groups hidden.
    if (!isItem) return isFighter;

    if (IsCurrency(type)) {
        GlobalInfo::I().GetIconRewardCurrency(*ItemImage, type, amount);
    } else {
        // The enum's number is the index, so the icons must stand in the order of RewardType.
        ItemImage->sprite = GlobalInfo::I().RewardIcon.at(size_t(type));
        ItemImage->Rect().SetSize(boosterSize);
    }
    // The width is read after the icon is set. A booster at the default sizes gets a shadow of 140
    // + 20 = 160.
    Shadow->SetWidth(ItemImage->Rect().Width() + shadowWidthPlus);
    // A count still running from an earlier reward would overwrite the new number.
    Tween::KillAll(*Amount);
    Amount->SetNumber(amount);
    return true;
}

void RewardView::CountUp(int from, int to) {
    Amount->SetNumber(from);
    WidgetTween::Count(*Amount, from, to, CountSeconds).SetEase(Ease::Linear);
}
