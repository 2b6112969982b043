/*
 * Sends a burst of copies of the Money template towards the coin or diamond counter, looking the
 * counter up by tag when the known one isn't live.
 */
#include "screens/menus/effects/EffectMoneyJumps.h"

#include "app/GlobalInfo.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Template.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "screens/menus/effects/MoneyPrefabs.h"

REGISTER_COMPONENT(EffectMoneyJumps);

namespace {

// Screens are cached, so a counter that was found earlier may be hidden by now.
void FindUnlessShown(Ref<RectTransform>& counter, std::string_view tag) {
    // A live counter is reused, which saves the search by tag.
    if (counter && counter->IsLive()) return;
    const Ref<Object> tagged = World::FindWithTag(tag);
    // Clearing the reference when nothing is found keeps coins from flying to a hidden counter.
    counter = tagged ? tagged->GetComponent<RectTransform>() : nullptr;
}

}  // namespace

void EffectMoneyJumps::Fields(FieldList& fields) {
    fields.Optional("recTransCoin", recTransCoin);
    fields.Optional("recTransDiamond", recTransDiamond);
    fields.Add("Area", Area);
    fields.Add("Money", Money);
}

void EffectMoneyJumps::SpawnMoney(bool IsCoin) {
    Ref<RectTransform>& counter = IsCoin ? recTransCoin : recTransDiamond;
    FindUnlessShown(counter, IsCoin ? "Coin" : "Diamond");
    if (!counter || !Obj().IsActiveInHierarchy()) return;
    // Each copy goes beside the template and is sent off on its own; the template itself never is,
    // so it remains for the next burst.
    for (int i = 0; i < GlobalInfo::I().lengthMoneyObject; ++i)
        Instantiate(Money->Obj(), Money->Obj().Parent())
            ->GetComponent<MoneyPrefabs>()
            ->SetData(IsCoin, *Area, *counter);
}
