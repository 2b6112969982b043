/*
 * Reads, checks, gets and sets an object's animated properties, all through one value of four
 * numbers. Pack fills the first channels and zeroes the others, and SetProperty takes its numbers
 * from the same channels. HasProperty has to hold before GetProperty or SetProperty is called, as
 * these use the needed component without testing for it.
 */
#include "engine/ui/motion/Property.h"

#include "engine/assets/Fields.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace {

// A bool comes through here too, as 1 or 0, and SetProperty turns it back by comparing with zero.
PropertyValue Pack(float number) { return {number, 0, 0, 0}; }
PropertyValue Pack(Vec2 pair) { return {pair.x, pair.y, 0, 0}; }

template <class T>
T Read(const Json& json, const ReadContext& context) {
    T value{};
    ReadValue(value, json, context);
    return value;
}

// Returns a reference into the component, so getting and setting alpha share one choice. The
// object needs a CanvasGroup or a Drawable.
float& AlphaOf(const Object& object) {
    if (const Ref<CanvasGroup> group = object.GetComponent<CanvasGroup>()) return group->alpha;
    return object.GetComponent<Drawable>()->color.a;
}

}  // namespace

PropertyValue ReadProperty(Property property, const Json& json, const ReadContext& context) {
    switch (property) {
        case Property::offset:
        case Property::scale:
        case Property::size: return Pack(Read<Vec2>(json, context));
        case Property::color: return Read<Color>(json, context);
        case Property::active: return Pack(Read<bool>(json, context));
        default: return Pack(Read<float>(json, context));
    }
}

bool HasProperty(const Object& object, Property property) {
    switch (property) {
        case Property::size: return bool(object.GetComponent<RectTransform>());
        case Property::color: return bool(object.GetComponent<Drawable>());
        case Property::alpha: return object.GetComponent<CanvasGroup>() || object.GetComponent<Drawable>();
        case Property::fill: return bool(object.GetComponent<Image>());
        // Offset, scale, rotation and active belong to the object itself and need no component.
        default: return true;
    }
}

PropertyValue GetProperty(Object& object, Property property) {
    switch (property) {
        case Property::offset: {
            // SetProperty makes the same choice between anchored and local position. The two must
            // agree, or a value read at rest would be written back as a different measure.
            const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
            return Pack(rect ? rect->AnchoredPosition() : object.LocalPosition());
        }
        case Property::scale: return Pack(object.LocalScale());
        case Property::rotation: return Pack(object.LocalRotation());
        case Property::size: return Pack(object.GetComponent<RectTransform>()->SizeDelta());
        case Property::color: return object.GetComponent<Drawable>()->color;
        case Property::alpha: return Pack(AlphaOf(object));
        case Property::fill: return Pack(object.GetComponent<Image>()->fillAmount);
        case Property::active: return Pack(object.IsActiveSelf());
    }
    // Every listed property has returned by now; this serves only a value outside the enum.
    return {};
}

void SetProperty(Object& object, Property property, PropertyValue value) {
    const float number = value.r;
    const Vec2 pair{value.r, value.g};
    switch (property) {
        case Property::offset: {
            const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
            // Both setters give void, so returning the call simply leaves the function.
            return rect ? rect->SetAnchoredPosition(pair) : object.SetLocalPosition(pair);
        }
        case Property::scale: return object.SetLocalScale(pair);
        case Property::rotation: return object.SetLocalRotation(number);
        case Property::size: return object.GetComponent<RectTransform>()->SetSizeDelta(pair);
        case Property::active: return object.SetActive(number != 0);
        // This writes the alpha channel as well. On a Drawable without a CanvasGroup, color and
        // alpha therefore change the same number, and whichever is set last wins.
        case Property::color: object.GetComponent<Drawable>()->color = value; break;
        case Property::alpha: AlphaOf(object) = number; break;
        case Property::fill: object.GetComponent<Image>()->fillAmount = number; break;
    }
}
