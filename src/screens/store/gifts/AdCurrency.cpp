/*
 * Grants a reward for a watched ad and keeps the first grant of each type as a purchased package,
 * which IsFirstTime looks up later.
 */
#include "screens/store/gifts/AdCurrency.h"

#include "app/ScreenIds.h"
#include "data/modes/DailyTaskManager.h"
#include "data/player/GameData.h"
#include "engine/base/Names.h"
#include "framework/ui/CanvasManager.h"
#include "screens/menus/main/MainMenu.h"

namespace {

// Gives each type a package name of its own, such as AdsItemPack_DIAMOND. Saved purchases are
// found by it, so changing it would make every player a first-timer again.
std::string TakeName(RewardType type) { return std::string("AdsItemPack_").append(EnumName(type)); }

}  // namespace

bool AdCurrency::IsFirstTime(RewardType type) {
    return type != RewardType::CHARACTER && GameData::I().GetPurchaseTime(TakeName(type)) < 1;
}

void AdCurrency::Claim(RewardType type, int amount, const std::string& location) {
    GameData::I().ClaimReward(type, amount, "shop_ads", location);
    if (IsFirstTime(type)) GameData::I().PurchasePackage(TakeName(type));
    DailyTaskManager::I().CountMultiplierVideo();
}

void AdCurrency::EndMainMenuOffer() {
    MainMenu::SetCurrentBonusPromoStatus(MainMenu::PromoBonusType::AdsDiamond, false);
    if (const Ref<MainMenu> menu = CanvasManager::IsSpecificUIShown(ScreenIds::UIMenuMain).As<MainMenu>())
        menu->UpdatePromoBonus();
}
