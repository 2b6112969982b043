/*
 * Picks fighters the player has not unlocked and pushes the popups that offer them. After a trial
 * the offer is the fighter just played, with a cooldown notice tied to a refusal when no trials
 * are left. After a loss the suggestions come from the fighter tables, measured against the
 * player's last choice.
 */
#include "screens/battle/results/FighterOffers.h"

#include "app/GameManager.h"
#include "app/GlobalInfo.h"
#include "app/Session.h"
#include "data/modes/DailyTaskManager.h"
#include "data/player/GameData.h"
#include "data/remote/GameRemoteConfig.h"
#include "data/tables/ConfigDataManager.h"
#include "framework/ui/CanvasManager.h"
#include "screens/menus/common/FighterMessagePopup.h"
#include "screens/menus/fighters/FighterUnlock.h"

namespace {

constexpr size_t MostSuggestions = 3;
constexpr int OneVideo = 1;

bool IsLocked(const ConfigFighterRecord& fighter) { return !GameData::I().IsUnlockedFighter(fighter.id); }

// While in-app purchases are on, a fighter found in a pack is not offered here. Otherwise the
// price type decides, and only the three below qualify.
bool IsForSale(const ConfigFighterRecord& fighter) {
    if (GameRemoteConfig::I().ShowGameIAP && FighterUnlock::FindPack(fighter.id, FighterUnlock::Packs::All))
        return false;
    const CurrencyType route = fighter.price_type;
    return route == CurrencyType::ZENIE || route == CurrencyType::DIAMOND || route == CurrencyType::ADS;
}

void ShowTrialCooldown(int fighterId) {
    const std::string wait = Utility::TimeFormat(float(DailyTaskManager::NextResetRemainSeconds()));
    const std::string text = "Come back tomorrow\nfor more trial fighters!\nCooldown time " + wait + "s";
    CanvasManager::Push(ScreenIds::UIPopupFighterMessage, {"", text, Action()})
        .As<FighterMessagePopup>()
        ->SetCharacter(fighterId);
}

}  // namespace

void FighterOffers::CheckFreeTryPromo() {
    const ConfigFighterRecord& fighter = ConfigDataManager::Fighter(GameManager::I().P1FighterID[0]);
    if (!IsLocked(fighter)) return;
    // Stays empty while the player has trials left. When set, it goes to the buy popup along with
    // the fighter, or runs at once if the fighter is not for sale.
    Action onNo;
    if (!DailyTaskManager::I().CanFreeTry()) onNo = [id = fighter.id] { ShowTrialCooldown(id); };
    if (IsForSale(fighter))
        CanvasManager::Push(ScreenIds::UIPopupBuyFighter, {fighter.id, onNo});
    else if (onNo)
        onNo();
}

std::vector<const ConfigFighterRecord*> FighterOffers::Suggestions() {
    std::vector<const ConfigFighterRecord*> list;
    // The test for an empty list limits this to one fighter: the loop runs on after the first hit
    // but adds nothing more.
    for (const ConfigFighterRecord* fighter : (*ConfigDataManager::fightertypeList)[CurrencyType::ADS])
        if (list.empty() && fighter->unlock_price == OneVideo && IsLocked(*fighter)) list.push_back(fighter);

    const ConfigFighter& roster = *ConfigDataManager::configFighter;
    // A player who loses the very first fight has not chosen a fighter yet.
    const ConfigFighterRecord* chosen = roster.GetRecord(GameData::I().LastSelectFighter().at(0));
    const ConfigFighterRecord& reference = chosen ? *chosen : ConfigDataManager::Fighter(GlobalInfo::DefaultCharacter0);
    // Ids are tried from 0 upwards, so the lowest that qualify take the places: two if the loop
    // above found a fighter, three if not.
    for (int id = 0; id < roster.Count() && list.size() < MostSuggestions; ++id) {
        const ConfigFighterRecord* fighter = roster.GetRecord(id);
        // Fighters at the price of one video had their single place above; skipping them here also
        // keeps that one from being listed twice.
        if (!fighter || !fighter->IsValid() || fighter->unlock_price == OneVideo || !IsLocked(*fighter)) continue;
        // One of the two figures is enough. Against a reference of 100 health and 20 damage, a
        // fighter with 80 and 20 gets in, and one with 90 and 19 does not.
        if (fighter->ConfigHp >= reference.ConfigHp || fighter->ConfigDmg >= reference.ConfigDmg)
            list.push_back(fighter);
    }
    return list;
}

void FighterOffers::ShowSuggestCharacter() {
    // Reading the flag also clears it, so a trial silences the suggestions for one loss and not
    // for those after it.
    if (std::exchange(Session::I().IsFreeTryFighter, false)) return;
    ScreenParams records;
    for (const ConfigFighterRecord* fighter : Suggestions()) records.Add(fighter);
    if (records.Size() > 0) CanvasManager::Push(GlobalInfo::UIPopupSuggestCharacter(), records);
}
