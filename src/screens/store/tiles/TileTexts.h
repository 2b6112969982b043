// The wording that the store's tiles share.
#pragma once

#include "app/GlobalInfo.h"

namespace TileTexts {

// With the icon of gold, or for any other type that of diamonds.
inline std::string Amount(int amount, RewardType type) {
    return std::to_string(amount) + ' ' +
           (type == RewardType::ZENIE ? GlobalInfo::IconGold0 : GlobalInfo::IconDiamond1);
}

inline std::string Bonus(int amount) { return std::to_string(amount) + "x2 Bonus"; }

}  // namespace TileTexts
