/*
 * Lists the fields shared by all drawables, for derived classes to extend.
 */
#include "engine/draw/Drawable.h"

#include "engine/assets/Fields.h"

void Drawable::Fields(FieldList& fields) {
    fields.Add("color", color);
    fields.Add("sortingOrder", sortingOrder);
    fields.Add("additive", additive);
    fields.Add("grey", grey);
}
