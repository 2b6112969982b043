/*
 * Tests the keys first, so reachability is asked only when one passes.
 */
#include "engine/controls/TouchControl.h"

#include "engine/ui/WidgetProbe.h"

bool TouchControl::AnyKey(const std::vector<Key>& keys, bool (*test)(Key)) const {
    return std::ranges::any_of(keys, test) && WidgetProbe::IsReachable(Obj());
}
