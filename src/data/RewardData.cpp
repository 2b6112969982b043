/*
 * Works out what a reward pays at the moment it is granted, and reads one from its two-element
 * table form.
 */
#include "data/RewardData.h"

#include "data/Saturate.h"
#include "data/packs/GameIAP.h"
#include "engine/assets/Fields.h"

int RewardData::CurrentAmount() const {
    const GameIAP& packs = GameIAP::I();
    const bool hasPerk = (_Type == RewardType::ZENIE && (packs.IsDoubleGold() || packs.IsDoubleGold2Hrs())) ||
                         (_Type == RewardType::DIAMOND && (packs.IsDoubleDiamond() || packs.IsDoubleDiamond2Hrs()));
    // Under a perk 100 becomes 200. A fighter matches neither currency, so its id is never
    // doubled.
    return hasPerk && !packs.IsRemoveAdsOffer() ? SaturatedProduct(_Amount, 2) : _Amount;
}

int RewardData::MultipliedAmount(int multiplier) const {
    // The multiplier comes on top of the perk: 100, doubled and then tripled, gives 600.
    return IsFighter() ? _Amount : SaturatedProduct(CurrentAmount(), multiplier);
}

void FieldCodec<RewardData>::Read(RewardData& reward, const Json& json, const ReadContext& context) {
    if (json.Items().size() != 2) context.Fail("expected [type, amount]");
    ReadValue(reward._Type, json.Items()[0], context);
    ReadValue(reward._Amount, json.Items()[1], context);
}
