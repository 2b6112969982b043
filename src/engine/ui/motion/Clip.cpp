/*
 * Reads keyframe clips from JSON and samples their tracks. The codec first reads the plain fields,
 * then ReadTracks turns each target's properties into tracks, and the events become cues; both
 * raise the clip's length where needed. Track::At depends on what ReadKeys ensures: at least one
 * key, in order of time.
 */
#include "engine/ui/motion/Clip.h"

#include "engine/assets/Fields.h"

namespace {

const std::vector<Json>& Tuple(const Json& json, size_t longest, const ReadContext& context) {
    if (json.Items().size() < 2 || json.Items().size() > longest)
        context.Fail(json.Dump() + " is not [seconds, value]");
    return json.Items();
}

std::vector<Clip::Key> ReadKeys(Property property, const Json& json, const ReadContext& context) {
    // Only an array that starts with an array is a list of keys. [1, 2] is therefore one value,
    // held by a single key at time 0.
    if (!json.IsArray() || json.Items().empty() || !json.Items()[0].IsArray())
        return {{0, ReadProperty(property, json, context)}};
    std::vector<Clip::Key> keys;
    for (const Json& item : json.Items()) {
        const std::vector<Json>& parts = Tuple(item, 3, context);
        Clip::Key& key = keys.emplace_back(Clip::Key{parts[0].AsFloat(), ReadProperty(property, parts[1], context)});
        if (parts.size() == 3) ReadValue(key.ease, parts[2], context);
    }
    // Equal times pass, which allows a jump: at the shared time the later key already counts.
    if (!std::ranges::is_sorted(keys, {}, &Clip::Key::time)) context.Fail("the keys are not in order of time");
    return keys;
}

void ReadTracks(Clip& clip, const std::string& target, const Json& json, const ReadContext& context) {
    // The clip is checked against the objects as they stand now, so a wrong target or property
    // fails while reading.
    const Object& object = context.Resolve(target);
    if (!object.IsWithin(*context.object)) context.Fail("is not below the animator");
    for (const auto& [name, keys] : json.Members()) {
        const ReadContext inner(context, name);
        const std::optional<Property> property = ParseEnum<Property>(name);
        if (!property || !HasProperty(object, *property)) inner.Fail("the object has no such property");
        clip.tracks.push_back({&object == context.object ? "" : target, *property, ReadKeys(*property, keys, inner)});
        clip.length = std::max(clip.length, clip.tracks.back().keys.back().time);
    }
}

}  // namespace

PropertyValue Clip::Track::At(float time) const {
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    // Before the first key, that key's value holds.
    if (after == keys.begin()) return after->value;
    const Key& before = *(after - 1);
    // After the last key its value stays. `active` is never blended, but switches when a key is
    // reached.
    if (after == keys.end() || property == Property::active) return before.value;
    // The divisor is above zero, since upper_bound puts `after` strictly later than `time` and
    // `before` no later. Between keys at 0 and 0.5, time 0.25 gives 0.5 to the ease.
    return Lerp(before.value, after->value, Eased(after->ease, (time - before.time) / (after->time - before.time)));
}

void FieldCodec<std::shared_ptr<const Clip>>::Read(std::shared_ptr<const Clip>& value, const Json& json,
                                                   const ReadContext& context) {
    Clip clip;
    std::map<std::string, Json> tracks;
    std::vector<Json> events;
    const auto list = [&](FieldList& fields) {
        fields.Add("length", clip.length);
        fields.Add("loop", clip.loop);
        fields.Add("next", clip.next);
        fields.Add("tracks", tracks);
        fields.Add("events", events);
    };
    // The length must be read before the tracks and events, which can only extend it: an authored
    // 2 stays 2 with a last key at 1, but becomes 3 with one at 3.
    FieldList::Read(list, json, context);
    for (const auto& [target, properties] : tracks) ReadTracks(clip, target, properties, ReadContext(context, target));
    for (const Json& event : events) {
        const std::vector<Json>& parts = Tuple(event, 2, context);
        clip.events.push_back({parts[0].AsFloat(), parts[1].AsString()});
        clip.length = std::max(clip.length, clip.events.back().time);
    }
    value = std::make_shared<Clip>(std::move(clip));
}
