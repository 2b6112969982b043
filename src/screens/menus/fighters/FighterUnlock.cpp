/*
 * Holds the shared steps of an unlock: paying or watching ads, announcing the result, and finding
 * a pack that contains the fighter. Purchase and WatchAdFor report their outcome to the caller,
 * who decides when to call Announce.
 */
#include "screens/menus/fighters/FighterUnlock.h"

#include "app/GameTracking.h"
#include "app/ScreenIds.h"
#include "data/packs/NormalPacks.h"
#include "data/player/GameData.h"
#include "data/tables/ConfigFighter.h"
#include "engine/base/Log.h"
#include "framework/ui/CanvasManager.h"

namespace FighterUnlock {

bool Purchase(const ConfigFighterRecord& fighter, const std::string& location) {
    const bool inDiamonds = fighter.price_type == CurrencyType::DIAMOND;
    GameData& player = GameData::I();
    // Payment comes before the unlock, so a refused payment returns with the fighter still locked.
    if (!player.UseCurrency(inDiamonds ? RewardType::DIAMOND : RewardType::ZENIE, fighter.unlock_price,
                            GameTracking::HERO_BUY + std::to_string(fighter.id)))
        return false;
    player.UnlockFighter(fighter.id, inDiamonds ? FighterUnlockReason::DIAMOND : FighterUnlockReason::ZENIE, location);
    return true;
}

void WatchAdFor(Component& owner, const AdCountdowns& countdown, int fighterId, const std::string& location,
                std::function<void(bool)> onCounted) {
    WatchAd(owner, countdown,
            {.location = location, .itemType = AdItemType(RewardType::CHARACTER, fighterId), .onEarned = [=] {
                 // Captured by copy, because the reward can arrive after this function has
                 // returned and its reference parameters are gone.
                 onCounted(GameData::I().AddAdsUnlockProgress(fighterId, location));
             }});
}

void Announce(int fighterId) {
    CanvasManager::Push(ScreenIds::UIPopupReward, {RewardType::CHARACTER, fighterId, nullptr});
}

std::string AdCountLabel(const ConfigFighterRecord& fighter) {
    return fmt::format("{}/{} Ads", GameData::I().GetAdsUnlockProgress(fighter.id), fighter.unlock_price);
}

const PackageInfo* FindPack(int fighterId, Packs among) {
    const PackageInfo* found = nullptr;
    for (const std::string_view name : NormalPacks) {
        const PackageInfo* pack = GameIAP::I().FindPackage(name);
        if (!pack || (among == Packs::ButUniversal && name == GameIAP::UNIVERSE_Pack)) continue;
        // For a character reward, Amount holds the fighter's id and not a quantity. The search
        // goes on after a match, so a later pack replaces an earlier one.
        for (const RewardInfo& reward : pack->Rewards)
            if (reward.Name == GameIAP::Reward_Character && reward.Amount == fighterId) found = pack;
    }
    return found;
}

}  // namespace FighterUnlock
