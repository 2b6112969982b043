/*
 * Reads, writes, relinks and copies records by passing different visitors to the same field
 * listing. The Reader finds each field in the JSON by name and reads or binds it, while a Walker
 * runs one small function on each field. ReadContext links the steps that lead to a value, names
 * that place in errors and resolves object paths. A CopyMap has to be filled, then sealed, and
 * only then searched.
 */
#include "engine/assets/Fields.h"

#include <fmt/core.h>

#include "engine/base/Log.h"
#include "engine/base/Palette.h"

// With file "UI/Menu.json", the detail "UI/Menu.json > title: bad" is cut to "title: bad".
ContentError ContentError::Damaged(std::string_view file, std::string_view detail) {
    // The loader's words mostly begin with the file's name, which the message has already given.
    for (const std::string_view after : {": ", " > "})
        if (detail.starts_with(file) && detail.substr(file.size()).starts_with(after))
            detail.remove_prefix(file.size() + after.size());
    return ContentError(fmt::format("{}. Damaged: {}. Detail: {}", Advice, file, detail));
}

ContentError ContentError::Missing(std::string_view file) {
    return ContentError(fmt::format("{}. Missing: {}.", Advice, file));
}

// Steps "Menu", "items" and "2" give "Menu > items > 2". The outer contexts are reached by
// pointer, so they must still be alive.
std::string ReadContext::Place() const { return mOuter ? mOuter->Place() + " > " + mStep : mStep; }

void ReadContext::Fail(std::string_view problem) const { throw AssetError(fmt::format("{}: {}", Place(), problem)); }

void ReadContext::FailAt(const Object& found, std::string_view problem) const {
    // Thrown as a ContentError, this passes the AssetError handlers in ReadFrom, so no outer
    // reader puts another file's name to it.
    if (sources)
        if (const auto source = sources->find(&found); source != sources->end() && source->second)
            throw ContentError::Damaged(*source->second, fmt::format("{}: {}", Place(), problem));
    Fail(problem);
}

void ReadContext::Skip(const AssetError& error) const { Log::Warning("{}; it keeps what it held", error.what()); }

Object& ReadContext::Resolve(std::string_view path) const {
    if (!object) Fail("only a component can refer to an object");
    if (path == ".") return *object;
    if (path == ".." && object->Parent()) return *object->Parent();
    // At each level the objects below are searched before the level's own name, so the nearest
    // match wins. A ".." on an object without a parent also ends up here, as a plain name.
    for (Ref<Object> scope = object; scope; scope = scope->Parent()) {
        if (const Ref<Object> found = scope->FindDeep(path)) return *found;
        if (scope->name == path) return *scope;
    }
    Fail(fmt::format("there is no object \"{}\"", path));
}

// Call after the last Add and before the first Find, whose binary search needs the pairs in order.
void CopyMap::Seal() { std::ranges::sort(mPairs); }

Tracked* CopyMap::Find(const Tracked* original) const {
    const auto found = std::ranges::lower_bound(mPairs, original, {}, [](const auto& pair) { return pair.first; });
    // lower_bound may stop at the next larger address, so the key is compared again. Null is never
    // a key, and so finds nothing.
    return found != mPairs.end() && found->first == original ? found->second : nullptr;
}

class FieldList::Reader final : public FieldList {
public:
    Reader(const Json& json, const ReadContext& context) : mJson(json), mContext(context) {}

    void Check(bool holds, std::string_view problem) override {
        if (!holds) mContext.Fail(problem);
    }

    // Must run after the listing, since mKnown is filled as the fields are visited.
    void RefuseUnknownKeys() const {
        std::vector<std::string_view> seen;
        for (const auto& [key, value] : mJson.Members()) {
            // Named by the file that gave the key, which may be one that patches this object.
            if (std::ranges::count(mKnown, key) == 0)
                ReadFrom(value, mContext, [&] { mContext.Fail(fmt::format("unknown field \"{}\"", key)); });
            if (std::ranges::count(seen, key) > 0) mContext.Fail(fmt::format("\"{}\" is given twice", key));
            seen.push_back(key);
        }
    }

private:
    void Visit(const Field& field) override {
        const ReadContext inner(mContext, field.name);
        const Json* value = mJson.Find(field.name);
        if (value) mKnown.emplace_back(field.name);
        // A null counts as left out: the key is known, but the field is bound instead of read.
        const bool given = value && !value->IsNull();
        if (given)
            field.operations->read(field.value, *value, inner);
        else
            field.operations->bind(field.value, field.name, field.required, inner);
        // A value that came from binding or a default does not satisfy a demanded field; the
        // content itself must give it.
        if (field.demanded && mContext.mode == Reading::Content) {
            if (!given) inner.Fail("it is required, and not given");
            if (field.operations->empty(field.value)) inner.Fail("it is required, and given empty");
        }
    }

    const Json& mJson;
    const ReadContext& mContext;
    std::vector<std::string> mKnown;
};

// Check keeps its empty base version here, so rules are tested only when reading.
template <class Visitor>
class FieldList::Walker final : public FieldList {
public:
    explicit Walker(Visitor visitor) : mVisitor(visitor) {}

private:
    void Visit(const Field& field) override { mVisitor(field); }

    Visitor mVisitor;
};

void FieldList::Read(const Lister& list, const Json& json, const ReadContext& context) {
    ReadFrom(json, context, [&] {
        if (!json.IsObject()) context.Fail("expected an object");
        Reader reader(json, context);
        list(reader);
        if (context.mode == Reading::Content) reader.RefuseUnknownKeys();
    });
}

Json FieldList::Write(const Lister& list) {
    Json json = Json::Object();
    Walker writer([&json](const Field& field) { json.Set(field.name, field.operations->write(field.value)); });
    list(writer);
    return json;
}

void FieldList::Relink(const Lister& list, const CopyMap& copies) {
    Walker relinker([&copies](const Field& field) { field.operations->relink(field.value, copies); });
    list(relinker);
}

// Fields are paired by position, without a type check, so both components must list the same
// fields in the same order.
void FieldList::Copy(Component& from, Component& to, const CopyMap& copies) {
    std::vector<const void*> originals;
    Walker collector([&originals](const Field& field) { originals.push_back(field.value); });
    from.Fields(collector);

    size_t next = 0;
    Walker copier([&](const Field& field) {
        field.operations->copy(field.value, originals.at(next++));
        // Must follow the copy, which brings over references that still point into the original
        // tree.
        field.operations->relink(field.value, copies);
    });
    to.Fields(copier);
}

void FieldCodec<Vec2>::Read(Vec2& value, const Json& json, const ReadContext& context) {
    std::array<float, 2> xy;
    // The number 3 gives (3, 3); a list must have exactly two entries.
    if (json.IsNumber())
        xy.fill(json.AsFloat());
    else
        ReadValue(xy, json, context);
    value = {xy[0], xy[1]};
}

void FieldCodec<Color>::Read(Color& value, const Json& json, const ReadContext& context) {
    std::optional<Color> color;
    if (json.IsString()) {
        color = ParseColor(json.AsString());
    } else if (const std::vector<Json>& c = json.Items(); c.size() == 3 || c.size() == 4) {
        // Three entries give an alpha of 1. A list of any other length but four leaves the colour
        // unset, and fails below.
        color = Color{c[0].AsFloat(), c[1].AsFloat(), c[2].AsFloat(), c.size() == 4 ? c[3].AsFloat() : 1};
    }
    if (!color) context.Fail(json.Dump() + " is no colour");
    value = *color;
}

void FieldCodec<LayerMask>::Read(LayerMask& value, const Json& json, const ReadContext& context) {
    std::vector<Layer> layers;
    // A single name is wrapped in a list, so both forms are read and checked alike.
    ReadValue(layers, json.IsArray() ? json : Json::Array({json}), context);
    // Cleared because the layers are merged in one by one; an empty list gives an empty mask.
    value = {};
    for (const Layer layer : layers) value = value | layer;
}
