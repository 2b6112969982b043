/*
 * Flattens nested groups of shapes into one list for each attachment. Read goes down through
 * names, arrays and groups with a Setting passed by value, so what a group sets reaches the shapes
 * inside it and not its neighbours. ReadShape applies the setting at the bottom, where it builds
 * the outlines. Colours become indices into one palette that all attachments share, so the palette
 * is complete only after the last Add.
 */
#include "engine/skeleton/rig/AttachmentReader.h"

#include "engine/skeleton/rig/Geometry.h"

namespace {

constexpr float DefaultFlutter = 1.1f;
// Shapes without a paint take the one of this name, and streaks the colour of that name, where the rig has them.
constexpr const char* DefaultPaint = "main";
constexpr const char* SmearColor = "smear";

// [x, y], [x, y, degrees], [x, y, degrees, scale] or [x, y, degrees, scale x, scale y].
Affine ReadPlacement(const Json& json, const ReadContext& context) {
    auto n = ReadAs<std::vector<float>>(json, context);
    if (n.size() < 2 || n.size() > 5) context.Fail("\"at\" takes two to five numbers");
    // Each step fills in one default, and n.back() then serves as the second scale: [1, 2] becomes
    // [1, 2, 0, 1], with 1 for both.
    if (n.size() == 2) n.push_back(0);
    if (n.size() == 3) n.push_back(1);
    return Affine::From({n[0], n[1]}, n[2], {n[3], n.back()});
}

}  // namespace

AttachmentReader::AttachmentReader(const RigSource& source, Rig& rig) : mSource(source), mRig(rig) {
    if (source.colors.entries.contains(SmearColor)) rig.smearColor = ColorIndex(SmearColor, source.place);
    for (const auto& [name, entry] : source.attachments.entries) Add(entry.json, entry.place, name);
}

int AttachmentReader::Add(const Json& shapes, const ReadContext& context, std::string name) {
    Attachment attachment{std::move(name)};
    // Wrapping the shapes in a group sends the default paint the same way as a written one, so
    // inner groups can replace or amend it.
    Json group = Json::Object({{"shapes", shapes}});
    if (mSource.paints.entries.contains(DefaultPaint)) group.Set("paint", DefaultPaint);
    ReadIn(context, [&] { Read(group, {.flutter = DefaultFlutter}, context, attachment); });
    mRig.attachments.push_back(std::move(attachment));
    return int(mRig.attachments.size()) - 1;
}

void AttachmentReader::Read(const Json& json, Setting setting, const ReadContext& context, Attachment& attachment) {
    // Arrays and names count as well as groups, so attachments that use one another in a circle
    // end here.
    if (++setting.depth > RigSource::DeepestNesting) context.Fail("the attachment contains itself");
    if (json.IsString())
        Read(mSource.attachments.Get(json.AsString(), context).json, setting, context, attachment);
    else if (json.IsArray())
        for (const Json& item : json.Items()) Read(item, setting, context, attachment);
    else
        ReadGroup(json, setting, context, attachment);
}

void AttachmentReader::ReadGroup(Json json, Setting setting, const ReadContext& context, Attachment& attachment) {
    // Fields are taken out as they are read, so that only the shape is left for the check below.
    // Bone and flutter must come before sway, because the loose part copies both.
    TakeStyle(json, setting.style, context);
    if (const Json bone = json.Take("bone"); !bone.IsNull())
        setting.bone = Known(mRig.FindBone(bone.AsString()), "bone", bone.AsString(), context);
    // The outer placement stands on the left, so the group's own is applied to a point first.
    if (const Json at = json.Take("at"); !at.IsNull())
        setting.placement = setting.placement * ReadPlacement(at, context);
    if (const Json flutter = json.Take("flutter"); !flutter.IsNull()) setting.flutter = flutter.AsFloat();
    if (const Json sway = json.Take("sway"); !sway.IsNull()) {
        // This index counts within the attachment, while the id runs on through all of them. Root
        // and tip stay equal until ReadShape meets the part's first outline.
        setting.loosePart = int(attachment.looseParts.size());
        attachment.looseParts.push_back(
            {.id = mLooseParts++, .bone = setting.bone, .looseness = sway.AsFloat(), .flutter = setting.flutter});
    }

    if (json.Members().size() != 1) context.Fail("expected one shape, or \"shapes\", in " + json.Dump());
    const Json::Member& content = json.Members()[0];
    if (content.key == "shapes" || content.key == "use")
        Read(content.value, setting, context, attachment);
    else
        ReadShape(content, setting, context, attachment);
}

void AttachmentReader::ReadShape(const Json::Member& content, const Setting& setting, const ReadContext& context,
                                 Attachment& attachment) {
    RigShape shape{.bone = setting.bone, .style = setting.style};
    mRig.hasOutlines |= shape.style.width > 0;
    // A sprite has no corners to place, so it keeps its placement, and it joins no loose part.
    if (content.key == "sprite") {
        shape.sprite = ReadAs<Sprite>(content.value, context);
        shape.spritePlacement = setting.placement;
        attachment.shapes.push_back(std::move(shape));
        return;
    }
    if (!Geometry::IsKind(content.key)) context.Fail(fmt::format("unknown field \"{}\"", content.key));

    Geometry geometry = Geometry::Read(content.key, content.value, setting.placement);
    if (setting.loosePart != Rig::None) {
        LoosePart& part = attachment.looseParts[setting.loosePart];
        // Equal ends mean that the part has no outline yet, so this one gives the root. The tip is
        // the farthest corner over all the part's outlines: from a root at (0, 0), corners at (0,
        // -3) and (1, -5) each move it in turn.
        if (part.root == part.tip) part.root = part.tip = geometry.root;
        for (const Contour::Corner& corner : geometry.coarse.corners)
            if (Distance(part.root, corner.position) > Distance(part.root, part.tip)) part.tip = corner.position;
    }
    shape.loosePart = setting.loosePart;
    shape.coarse = std::move(geometry.coarse);
    shape.fine = std::move(geometry.fine);
    attachment.shapes.push_back(std::move(shape));
}

// A paint replaces the inherited style, and so does a fill that stands without one; other keys amend it.
void AttachmentReader::TakeStyle(Json& json, ShapeStyle& style, const ReadContext& context) {
    if (const Json name = json.Take("paint"); !name.IsNull()) {
        const RigEntry& entry = mSource.paints.Get(name.AsString(), context);
        Json paint = entry.json;
        // Checked first, so that the call below goes just one level deep.
        if (paint.Find("paint")) ReadContext(entry.place).Fail("a paint cannot name another");
        TakeStyle(paint, style = {}, entry.place);
        FieldList::Read([](FieldList&) {}, paint, entry.place);
    } else if (json.Find("fill")) {
        style = {};
    }
    // These come after the paint, so a width written beside a paint overrides the paint's own.
    for (const auto& [key, color] : {std::pair{"fill", &style.fill}, {"edge", &style.edge}, {"rim", &style.rim}})
        if (const Json value = json.Take(key); !value.IsNull()) *color = ColorIndex(value.AsString(), context);
    for (const auto& [key, number] : {std::pair{"width", &style.width}, {"alpha", &style.alpha}, {"blur", &style.blur}})
        if (const Json value = json.Take(key); !value.IsNull()) *number = value.AsFloat();
    if (const Json value = json.Take("additive"); !value.IsNull()) style.additive = value.AsBool();
}

int AttachmentReader::ColorIndex(const std::string& name, const ReadContext& context) {
    // A name that is not found gives an index equal to the size, which is where push_back puts it.
    // Shapes hold these indices, so the order of the palette must not change.
    const auto index = std::ranges::find(mPalette, name, &NamedColor::name) - mPalette.begin();
    if (index == std::ssize(mPalette)) mPalette.push_back({name, context.Place()});
    return int(index);
}
