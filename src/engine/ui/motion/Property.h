// What authored animations can change on an object.
#pragma once

#include "engine/base/Math.h"

class Json;
class Object;
class ReadContext;

// `offset` is added to where the object rests. `alpha` is the object's CanvasGroup's, or else its Drawable's.
enum class Property { offset, scale, rotation, size, color, alpha, fill, active };

// Up to four numbers, from the first channel on.
using PropertyValue = Color;

// Refuses a value of the wrong kind.
PropertyValue ReadProperty(Property property, const Json& json, const ReadContext& context);
bool HasProperty(const Object& object, Property property);
PropertyValue GetProperty(Object& object, Property property);
void SetProperty(Object& object, Property property, PropertyValue value);
// What to set for an authored value, given the value at rest.
inline PropertyValue FromRest(Property property, PropertyValue rest, PropertyValue authored) {
    return property == Property::offset ? rest + authored : authored;
}
