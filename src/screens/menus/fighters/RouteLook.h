// How an unlock route is shown, from the table UI/Fighters/Routes.
#pragma once

#include <string>

#include "data/GameEnums.h"
#include "engine/draw/Sprite.h"

class FieldList;

struct RouteLook {
    // A value outside the enumeration has a blank look.
    static const RouteLook& Of(CurrencyType route);

    void Fields(FieldList& fields);

    // On a roster cell; "{0}" in the badge is the price.
    Sprite icon;
    std::string badge;
    // On the buy button. The label shows where the route has no figure to give.
    Sprite button;
    Color ink;
    std::string label;
    bool iconOnButton = true;
};
