// A rig's files while they are read: the named things of all of them, and the readers that turn those into the rig.
// Only the files of this folder use it.
#pragma once

#include <fmt/core.h>

#include "engine/assets/Fields.h"
#include "engine/skeleton/rig/Rig.h"

// A named thing as it is written, and where.
struct RigEntry {
    Json json;
    std::string place;
};

// The things of one kind, by name.
struct RigSection {
    // Fails in `context` for an unknown name.
    const RigEntry& Get(const std::string& name, const ReadContext& context) const;

    std::string_view key;
    std::map<std::string, RigEntry> entries;
};

struct RigSource {
    // Names may refer to names this deep, which catches one that refers to itself.
    static constexpr int DeepestNesting = 16;

    // What the slots show when no skin is chosen.
    Json slotShapes = Json::Object();
    std::string place;
    std::string restPose;
    std::string defaultSkin;
    RigSection colors{"colors"}, paints{"paints"}, attachments{"attachments"}, outfits{"outfits"}, skins{"skins"};
    RigSection poses{"poses"}, animations{"animations"};
};

// In this order: animations name attachments, and skins name both.
class AttachmentReader;
void ReadAnimations(const RigSource& source, Rig& rig);
void ReadSkins(const RigSource& source, AttachmentReader& attachments, Rig& rig);

template <class T>
T ReadAs(const Json& json, const ReadContext& context) {
    T value{};
    ReadValue(value, json, context);
    return value;
}

// The value of a look-up by name, which must have found something.
template <class Found>
auto& Known(const Found& found, std::string_view kind, std::string_view name, const ReadContext& context) {
    if (!found) context.Fail(fmt::format("there is no {} \"{}\"", kind, name));
    return *found;
}

// One name, a list of names, or none for a null value.
std::vector<std::string> ReadNames(const Json& json, const ReadContext& context);

// Runs `read`, and reports a value of the wrong kind as an error in `context`.
template <class Read>
void ReadIn(const ReadContext& context, Read read) {
    try {
        read();
    } catch (const JsonError& error) {
        context.Fail(error.what());
    }
}
