/*
 * On waking, copies its one sorting order over whatever order the drawables found at or below its
 * object had.
 */
#include "engine/particles/DrawOrder.h"

#include "engine/assets/Fields.h"
#include "engine/draw/Drawable.h"

REGISTER_COMPONENT(DrawOrder);

void DrawOrder::Fields(FieldList& fields) { fields.Add("sortingOrder", sortingOrder); }

void DrawOrder::Awake() {
    for (const Ref<Drawable>& drawable : Obj().GetComponentsInChildren<Drawable>(Search::All))
        drawable->sortingOrder = sortingOrder;
}
