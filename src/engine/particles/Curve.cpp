/*
 * Reads ranges and curves from JSON, bringing the short forms to the same list of timed keys that
 * Curve::At searches.
 */
#include "engine/particles/Curve.h"

#include "engine/assets/Fields.h"

void FieldCodec<FloatRange>::Read(FloatRange& range, const Json& json, const ReadContext& context) {
    Vec2 ends{};
    ReadValue(ends, json, context);
    range = {ends.x, ends.y};
}

template <class T>
void FieldCodec<Curve<T>>::Read(Curve<T>& curve, const Json& json, const ReadContext& context) {
    const std::vector<Json> items = json.IsArray() ? json.Items() : std::vector{json};
    if (items.empty()) context.Fail("a curve needs a key");

    curve.keys.clear();
    // Three plain values get a spacing of 0.5 and so the times 0, 0.5 and 1; the max keeps a
    // single value from dividing by zero.
    const float spacing = 1 / std::max(float(items.size() - 1), 1.0f);
    for (const Json& item : items) {
        const bool timed = item.IsArray() && item.Items().size() == 2;
        const float time = timed ? item.Items()[0].AsFloat() : spacing * float(curve.keys.size());
        // Equal times are allowed and make a sudden step, where At takes the later key.
        if (!curve.keys.empty() && time < curve.keys.back().time) context.Fail("a curve's keys are out of order");
        T value{};
        ReadValue(value, timed ? item.Items()[1] : item, context);
        curve.keys.push_back({time, value});
    }
}

template struct FieldCodec<Curve<float>>;
template struct FieldCodec<Curve<Color>>;
