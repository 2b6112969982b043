/*
 * Looks up how an unlock route is drawn in a shared table indexed by the route's value, so the
 * table's entries must follow the enumeration's order.
 */
#include "screens/menus/fighters/RouteLook.h"

#include "engine/assets/Resources.h"

const RouteLook& RouteLook::Of(CurrencyType route) {
    using Table = std::array<RouteLook, size_t(CurrencyType::NUM)>;
    static const RouteLook blank;
    struct Routes {
        void Fields(FieldList& fields) { fields.Add("routes", routes); }
        Table routes;
    };
    const Table& table = Resources::Share<Routes>("UI/Fighters/Routes")->routes;
    // NUM equals the table's size, so it too gets the blank look.
    return size_t(route) < table.size() ? table[size_t(route)] : blank;
}

void RouteLook::Fields(FieldList& fields) {
    fields.Add("icon", icon);
    fields.Add("badge", badge);
    fields.Add("button", button);
    fields.Add("ink", ink);
    fields.Add("label", label);
    fields.Add("iconOnButton", iconOnButton);
}
