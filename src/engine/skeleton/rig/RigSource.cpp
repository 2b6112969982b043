/*
 * Builds a rig from its JSON files. Rig::Read lists the files, moves the named things of each into
 * the sections of a RigSource, and takes bones, limbs and slots from the rig's own file.
 * Attachments, animations and skins are read only when every file has been gathered, so a name may
 * refer to a thing in another file. Each named thing keeps the place it was written, for use in
 * error messages.
 */
#include "engine/skeleton/rig/RigSource.h"

#include "engine/base/Files.h"
#include "engine/skeleton/rig/AttachmentReader.h"

namespace fs = std::filesystem;

namespace {

Json Parse(const fs::path& file, const ReadContext& context) {
    const std::optional<std::string> text = Files::Read(file);
    if (!text) context.Fail("there is no such asset");
    Json json;
    ReadIn(context, [&] { json = Json::Parse(*text, Json::Comments::Allow); });
    return json;
}

// By name within the assets, so the rig's own file comes first. An earlier folder's file hides a later one's.
std::map<std::string, fs::path> ListFiles(const std::vector<fs::path>& folders, const std::string& path) {
    // For the path `hero` the keys are `hero.json` and names such as `hero/walk.json`, and '.'
    // sorts before '/'. emplace leaves an existing entry alone, which is how the earlier folder
    // wins.
    std::map<std::string, fs::path> files;
    std::error_code absent;
    for (const fs::path& folder : folders) {
        if (is_regular_file(folder / (path + ".json"), absent))
            files.emplace(path + ".json", folder / (path + ".json"));
        // With the error code, a folder that does not exist gives an end iterator, and the loop is
        // passed over instead of throwing.
        for (const auto& entry : fs::recursive_directory_iterator(folder / path, absent))
            if (entry.path().extension() == ".json")
                files.emplace(entry.path().lexically_relative(folder).generic_string(), entry.path());
    }
    return files;
}

// Moves the named things out of a file.
void Gather(Json& file, const std::string& fileName, RigSource& source) {
    for (RigSection* section : {&source.colors, &source.paints, &source.attachments, &source.outfits, &source.skins,
                                &source.poses, &source.animations}) {
        Json things = file.Take(section->key);
        if (things.IsNull()) continue;
        for (auto& [name, json] : things.Members()) {
            const std::string place = fmt::format("{} > {} > {}", fileName, section->key, name);
            // Names are unique within a section across all files of the rig. A second use fails
            // with both places, each written like `hero.json > colors > red`.
            const auto [entry, isNew] = section->entries.try_emplace(name, RigEntry{std::move(json), place});
            if (!isNew) throw AssetError(fmt::format("{}: the name is taken by {}", place, entry->second.place));
        }
    }
}

void ReadBone(const Json& json, const ReadContext& context, Rig& rig) {
    Bone bone;
    std::string parent;
    std::vector<float> at;
    const auto list = [&](FieldList& fields) {
        fields.Add("name", bone.name);
        fields.Check(!bone.name.empty() && !rig.FindBone(bone.name), "a bone needs a name of its own");
        fields.Add("object", bone.objectName);
        fields.Add("parent", parent);
        fields.Add("at", at);
        fields.Add("upright", bone.upright);
        fields.Add("smear", bone.smearRadius);
    };
    FieldList::Read(list, json, context);
    // These are x, y and angle. Missing numbers become 0 and those past the third are dropped, so
    // [2, 5] is a bone at angle 0.
    at.resize(3);
    bone.position = {at[0], at[1]};
    bone.angle = at[2];
    if (bone.objectName.empty()) bone.objectName = bone.name;
    // This bone is not in the list yet, so it cannot be its own parent, and a parent's index is
    // lower than its child's.
    if (!parent.empty()) bone.parent = Known(rig.FindBone(parent), "earlier bone", parent, context);
    rig.bones.push_back(std::move(bone));
}

void ReadLimb(const Json& json, const ReadContext& context, Rig& rig) {
    Limb limb;
    std::string end, target;
    const auto list = [&](FieldList& fields) {
        fields.Add("end", end);
        fields.Add("target", target);
        fields.Add("bend", limb.bend);
    };
    FieldList::Read(list, json, context);
    limb.end = Known(rig.FindBone(end), "bone", end, context);
    limb.target = Known(rig.FindBone(target), "bone", target, context);

    // Climbs two parents up from the end. The end's position gives the length of the lower bone
    // and the joint's position that of the upper one, so neither may be zero. The upper bone needs
    // a parent as well.
    int upper = limb.end;
    for (int joint = 0; joint < 2; ++joint) {
        const bool hasLength = rig.bones[upper].position != Vec2();
        upper = rig.bones[upper].parent;
        if (!hasLength || upper == Rig::None || rig.bones[upper].parent == Rig::None)
            context.Fail("a limb is two bones of some length, below a third");
    }
    rig.bones[upper].isInLimb = true;
    // One pass marks everything below the upper bone, because parents stand before their children.
    for (Bone& bone : rig.bones) bone.isInLimb |= bone.parent != Rig::None && rig.bones[bone.parent].isInLimb;
    rig.limbs.push_back(limb);
}

void ReadSlots(const std::vector<Json>& slots, const ReadContext& context, RigSource& source, Rig& rig) {
    std::vector<std::string> sources;
    for (const Json& json : slots) {
        // A slot that names no bone hangs on the first one, which is why the bones must be read
        // before.
        std::string name, bone = rig.bones[0].name, shows;
        Json shapes;
        const auto list = [&](FieldList& fields) {
            fields.Add("name", name);
            fields.Add("bone", bone);
            fields.Add("shows", shows);
            fields.Add("shapes", shapes);
        };
        FieldList::Read(list, json, context);
        rig.slots.push_back({name, Known(rig.FindBone(bone), "bone", bone, context)});
        sources.push_back(shows.empty() ? name : shows);
        if (!shapes.IsNull()) source.slotShapes.Set(name, shapes);
    }
    // Waits until all slots are listed, so that a slot may show one that is written after it.
    for (size_t i = 0; i < sources.size(); ++i)
        rig.slots[i].source = Known(rig.FindSlot(sources[i]), "slot", sources[i], context);
}

void ReadStructure(const Json& file, const ReadContext& context, RigSource& source, Rig& rig) {
    std::vector<Json> bones, limbs, slots;
    const auto list = [&](FieldList& fields) {
        fields.Add("scale", rig.scale);
        fields.Add("blend", rig.blendSeconds);
        fields.Add("rest", source.restPose);
        fields.Add("defaultSkin", source.defaultSkin);
        fields.Add("bones", bones);
        fields.Check(!bones.empty(), "a rig needs a bone");
        fields.Add("limbs", limbs);
        fields.Add("slots", slots);
    };
    FieldList::Read(list, file, context);
    // Limbs and slots look bones up by name, and marking a limb needs its whole subtree, so the
    // bones come first.
    for (const Json& bone : bones) ReadBone(bone, ReadContext(context, "bones"), rig);
    for (const Json& limb : limbs) ReadLimb(limb, ReadContext(context, "limbs"), rig);
    ReadSlots(slots, ReadContext(context, "slots"), source, rig);
}

}  // namespace

const RigEntry& RigSection::Get(const std::string& name, const ReadContext& context) const {
    const auto found = entries.find(name);
    if (found == entries.end()) context.Fail(fmt::format("\"{}\" is not among the {}", name, key));
    return found->second;
}

std::vector<std::string> ReadNames(const Json& json, const ReadContext& context) {
    if (json.IsNull()) return {};
    return json.IsString() ? std::vector{json.AsString()} : ReadAs<std::vector<std::string>>(json, context);
}

std::shared_ptr<const Rig> Rig::Read(const std::vector<fs::path>& assetFolders, std::string_view path) {
    const auto rig = std::make_shared<Rig>();
    RigSource source{.place = std::string(path) + ".json"};
    const std::map<std::string, fs::path> files = ListFiles(assetFolders, std::string(path));
    // Files in the folder alone do not make a rig: the one beside it must exist.
    if (!files.contains(source.place)) throw AssetError(source.place + ": there is no such asset");

    for (const auto& [name, file] : files) {
        const ReadContext context(name);
        Json json = Parse(file, context);
        ReadIn(context, [&, &name = name] {
            // Goes first, so that the sections are out of `json` before its remaining fields are
            // read.
            Gather(json, name, source);
            if (name == source.place)
                ReadStructure(json, context, source, *rig);
            else
                FieldList::Read([](FieldList&) {}, json, context);
        });
    }
    // Lives on until the skins are read, since they add attachments of their own and take the
    // palette from it.
    AttachmentReader attachments(source, *rig);
    ReadAnimations(source, *rig);
    ReadSkins(source, attachments, *rig);
    return rig;
}
