// Something the player can be given: an amount of a currency or a booster, or a fighter.
#pragma once

#include "data/GameEnums.h"

class Json;
class ReadContext;
template <class T>
struct FieldCodec;

constexpr bool IsCurrency(RewardType type) { return type == RewardType::ZENIE || type == RewardType::DIAMOND; }

struct RewardData {
    RewardData() = default;
    RewardData(RewardType type, int amount) : _Type(type), _Amount(amount) {}

    // What to grant now: doubled under the currency's perk, unless the remove-ads offer doubles it on the way in.
    int CurrentAmount() const;
    int OriginAmount() const { return _Amount; }
    // `CurrentAmount` times the multiplier; a fighter's id stays as it is.
    int MultipliedAmount(int multiplier) const;
    bool IsFighter() const { return _Type == RewardType::CHARACTER; }
    RewardData DuplicateData() const { return *this; }
    bool operator==(const RewardData&) const = default;

    RewardType _Type = RewardType::ZENIE;
    int _Amount = 0;
};

// In a table it is written as ["ZENIE", 100].
template <>
struct FieldCodec<RewardData> {
    static void Read(RewardData& reward, const Json& json, const ReadContext& context);
};
