// Reads shapes into a rig's attachments, and lists the colours that they name; each skin then gives those a value.
#pragma once

#include "engine/skeleton/rig/RigSource.h"

class AttachmentReader {
public:
    // A colour's name, and the first place that uses it.
    struct NamedColor {
        std::string name;
        std::string place;
    };

    // Adds the named attachments.
    AttachmentReader(const RigSource& source, Rig& rig);

    // Adds shapes that are written in place, and returns the attachment's index.
    int Add(const Json& shapes, const ReadContext& context, std::string name = "");
    const std::vector<NamedColor>& Palette() const { return mPalette; }

private:
    // What a group hands down to its shapes.
    struct Setting {
        ShapeStyle style;
        Affine placement;
        int bone = Rig::None;
        int loosePart = Rig::None;
        float flutter = 0;
        int depth = 0;
    };

    void Read(const Json& json, Setting setting, const ReadContext& context, Attachment& attachment);
    void ReadGroup(Json json, Setting setting, const ReadContext& context, Attachment& attachment);
    void ReadShape(const Json::Member& content, const Setting& setting, const ReadContext& context,
                   Attachment& attachment);
    void TakeStyle(Json& json, ShapeStyle& style, const ReadContext& context);
    int ColorIndex(const std::string& name, const ReadContext& context);

    const RigSource& mSource;
    Rig& mRig;
    std::vector<NamedColor> mPalette;
    int mLooseParts = 0;
};
