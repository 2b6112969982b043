/*
 * Turns the animations of a rig's source into lists of keys, each holding a pose for the whole
 * rig. The rest pose is built first, since an animation's first key starts from it and the lists
 * of keyed parts come from comparing with it. Later keys start from the one before, so a source
 * need only write what changes. Bones, slots and attachments are looked up by name, so the rig
 * must hold them before this runs.
 */
#include "engine/skeleton/rig/RigSource.h"

namespace {

// Each runs from 0 to 1, except step, which stays at 0 throughout. The first is the default, so
// its place matters. Back overshoots: at 0.6 it gives 1 + 0.16 * (1.7 - 1.08), or about 1.1.
constexpr std::pair<std::string_view, RigAnimation::Curve> Curves[] = {
    {"smooth", [](float t) { return t * t * (3 - 2 * t); }},
    {"linear", [](float t) { return t; }},
    {"in", [](float t) { return t * t; }},
    {"out", [](float t) { return t * (2 - t); }},
    {"snap", [](float t) { return 1 - (1 - t) * (1 - t) * (1 - t); }},
    {"back", [](float t) { return 1 + (t - 1) * (t - 1) * (2.7f * (t - 1) + 1.7f); }},
    {"step", [](float) { return 0.0f; }},
};

RigAnimation::Curve ReadCurve(const Json& name, const ReadContext& context) {
    // A missing ease matches on the first turn of the loop, which gives smooth.
    for (const auto& [known, curve] : Curves)
        if (name.IsNull() || name.AsString() == known) return curve;
    context.Fail("there is no ease " + name.Dump());
}

// A name, or an object with the name and any of the three values.
AnimationEvent ReadEvent(const Json& json, float time, const ReadContext& context) {
    if (json.IsString()) return {time, json.AsString()};
    AnimationEvent event{time};
    const auto list = [&](FieldList& fields) {
        fields.Add("name", event.name);
        fields.Add("int", event.intValue);
        fields.Add("float", event.floatValue);
        fields.Add("string", event.stringValue);
    };
    FieldList::Read(list, json, context);
    return event;
}

// Degrees, [x, y], [x, y, degrees] or [x, y, degrees, bend].
void ReadBonePose(const Json& json, const ReadContext& context, BonePose& bone) {
    if (json.IsNumber()) {
        bone.angle = json.AsFloat();
        return;
    }
    const auto n = ReadAs<std::vector<float>>(json, context);
    if (n.size() < 2 || n.size() > 4) context.Fail("expected degrees, or two to four numbers");
    bone.position = {n[0], n[1]};
    if (n.size() > 2) bone.angle = n[2];
    // Unlike the angle, a bend that is left out goes back to 1: [3, 4] over a pose with angle 20
    // and bend 0.5 keeps the 20 but not the 0.5.
    bone.bend = n.size() > 3 ? n[3] : 1;
}

class AnimationReader {
public:
    AnimationReader(const RigSource& source, Rig& rig) : mSource(source), mRig(rig) {}

    void Read() {
        mRig.rest = {std::vector<BonePose>(mRig.bones.size()), std::vector<SlotPose>(mRig.slots.size())};
        if (!mSource.restPose.empty()) ApplyNamed(mSource.restPose, mSource.place, mRig.rest);
        mRig.empty = {.keys = {{.pose = mRig.rest}}};

        for (const auto& [name, entry] : mSource.animations.entries) {
            const ReadContext context(entry.place);
            // A name in place of the keys makes this another name for that animation.
            const Json& keys =
                entry.json.IsString() ? mSource.animations.Get(entry.json.AsString(), context).json : entry.json;
            RigAnimation& animation = mRig.animations[name] = {name};
            // ReadKey pushes a key only at its end, so the size of the list is the index of the
            // key being read.
            ReadIn(context, [&] {
                for (const Json& key : keys.Items())
                    ReadKey(key, ReadContext(context, std::to_string(animation.keys.size())), animation);
            });
            if (animation.keys.empty()) context.Fail("an animation needs a key");
            animation.keyedBones = Keyed(animation, &Pose::bones);
            animation.keyedSlots = Keyed(animation, &Pose::slots);
        }
    }

private:
    void ReadKey(Json json, const ReadContext& context, RigAnimation& animation) const {
        // The duration doubles as the time of the latest key, and so ends up as that of the last
        // one. Equal times pass.
        const float last = animation.duration;
        const float time = animation.duration = ReadAs<float>(json.Take("t"), ReadContext(context, "t"));
        if (time < last) context.Fail("keys must be in order of time");

        RigAnimation::Key key{time, ReadCurve(json.Take("ease"), context),
                              animation.keys.empty() ? mRig.rest : animation.keys.back().pose};
        if (const Json copied = json.Take("key"); !copied.IsNull()) {
            // The cast turns a negative index into a huge one, which fails too. The key being read
            // is not in the list yet, so it cannot name itself.
            if (size_t(copied.AsInt()) >= animation.keys.size()) context.Fail("\"key\" must name an earlier key");
            key.pose = animation.keys[copied.AsInt()].pose;
        }
        if (const Json event = json.Take("event"); !event.IsNull())
            animation.events.push_back(ReadEvent(event, time, context));
        if (const Json bone = json.Take("smear"); !bone.IsNull())
            AddSmear({BoneNamed(bone.AsString(), context), last, time}, animation);
        // Later steps win: first the pose of the key before or of the copied key, then the named
        // poses in order, then the key's own channels. Take has removed the other fields by now,
        // so what remains is read as channels.
        for (const std::string& name : ReadNames(json.Take("pose"), context)) ApplyNamed(name, context, key.pose);
        Apply(json, context, key.pose);
        animation.keys.push_back(std::move(key));
    }

    static void AddSmear(const Smear& smear, RigAnimation& animation) {
        // Keys in a row that smear one bone make one streak: 0.1 to 0.2 and 0.2 to 0.3 become 0.1
        // to 0.3. Exact comparison works because both times come from the same stored duration.
        Smear* last = animation.smears.empty() ? nullptr : &animation.smears.back();
        if (last && last->bone == smear.bone && last->to == smear.from)
            last->to = smear.to;
        else
            animation.smears.push_back(smear);
    }

    void ApplyNamed(const std::string& name, const ReadContext& asker, Pose& pose) const {
        const RigEntry& entry = mSource.poses.Get(name, asker);
        ReadIn(entry.place, [&] { Apply(entry.json, entry.place, pose); });
    }

    void Apply(const Json& channels, const ReadContext& outer, Pose& pose) const {
        for (const auto& [key, value] : channels.Members()) {
            const ReadContext context(outer, key);
            // The last dot splits the key, so a slot's name may hold dots: "arm.left.alpha" is the
            // alpha of "arm.left". A key without a dot poses a bone.
            const size_t dot = key.rfind('.');
            const std::string name = key.substr(0, dot), channel = dot == key.npos ? "" : key.substr(dot + 1);
            if (channel.empty())
                ReadBonePose(value, context, pose.bones[BoneNamed(name, context)]);
            else if (channel == "scale")
                ReadValue(pose.bones[BoneNamed(name, context)].scale, value, context);
            else
                ReadSlotPose(channel, value, context, pose.slots[Known(mRig.FindSlot(name), "slot", name, context)]);
        }
    }

    void ReadSlotPose(const std::string& channel, const Json& json, const ReadContext& context, SlotPose& slot) const {
        if (channel == "alpha")
            ReadValue(slot.color.a, json, context);
        else if (channel == "color")
            ReadValue(slot.color, json, context);
        else if (channel != "show")
            context.Fail("expected .scale, .alpha, .color or .show");
        else if (json.IsBool())
            slot.shown = json.AsBool() ? SlotPose::AsSkin : SlotPose::Nothing;
        else
            slot.shown = Known(mRig.FindAttachment(json.AsString()), "attachment", json.AsString(), context);
    }

    int BoneNamed(const std::string& name, const ReadContext& context) const {
        return Known(mRig.FindBone(name), "bone", name, context);
    }

    template <class Part>
    std::vector<int> Keyed(const RigAnimation& animation, std::vector<Part> Pose::*parts) const {
        // A part that is written but equals its rest value in each key is left out. The indices
        // fit because the poses all began as copies of the rest pose.
        std::vector<int> keyed;
        for (int i = 0; i < std::ssize(mRig.rest.*parts); ++i)
            if (std::ranges::any_of(animation.keys,
                                    [&](const auto& key) { return (key.pose.*parts)[i] != (mRig.rest.*parts)[i]; }))
                keyed.push_back(i);
        return keyed;
    }

    const RigSource& mSource;
    Rig& mRig;
};

}  // namespace

void ReadAnimations(const RigSource& source, Rig& rig) { AnimationReader(source, rig).Read(); }
