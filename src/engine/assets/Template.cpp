/*
 * Builds object trees from composed JSON and copies such trees into the scene. Building makes the
 * objects with their own fields and bare components in a first walk, then reads the component
 * fields in a second walk over the same JSON. Copying likewise makes the bare tree first, while
 * recording which copy belongs to which original, and then copies component fields with that
 * record. Template holds the built original, and its instantiating methods and the free
 * Instantiate end in TreeBuilder::Place.
 */
#include "engine/assets/Template.h"

#include <fmt/core.h>

#include <cctype>

#include "engine/assets/NamedPictures.h"
#include "engine/assets/Resources.h"
#include "engine/scene/World.h"

// Makes trees outside the scene. Either way every object and component exists before any field is set,
// so references may point anywhere in the tree.
class TreeBuilder {
public:
    static std::unique_ptr<Object> Build(const Json& json, const ReadContext& context, std::string_view defaultName) {
        NamedPictures named;
        ReadContext::Sources sources;
        // Fills `sources` with the file that each object was read from. The second walk gets it
        // through `inner`, so it has to be complete by then.
        std::unique_ptr<Object> root = BuildBare(json, context, defaultName, sources);
        ReadContext inner(context);
        inner.sources = &sources;
        ReadComponents(*root, json, inner);
        return root;
    }

    static Ref<Object> Place(const Object& original, Ref<Object> parent, bool active) {
        TreeBuilder builder;
        std::unique_ptr<Object> copy = builder.CopyBare(original);
        // The map is sealed after CopyBare has added the last pair and before the field copying
        // uses it.
        builder.mCopies.Seal();
        for (const auto& [from, to] : builder.mComponents) FieldList::Copy(*from, *to, builder.mCopies);
        // Set before the world receives the tree, so that a copy made asleep arrives inactive.
        copy->mActiveSelf = active;
        return World::I().Place(std::move(copy), parent);
    }

private:
    // A key that starts with a capital names a component; the others are fields of the object
    // itself. The cast is needed because isupper is undefined for negative char values.
    static bool NamesComponent(const std::string& key) { return std::isupper(static_cast<unsigned char>(key[0])); }

    static std::string StepTo(const Json& child) {
        // The child has not been built yet, so its name for error places is taken straight from
        // the JSON.
        return child["name"].IsString() ? child["name"].AsString() : "(child)";
    }

    static std::unique_ptr<Object> BuildBare(const Json& json, const ReadContext& context, std::string_view defaultName,
                                             ReadContext::Sources& sources) {
        std::unique_ptr<Object> object(new Object(std::string(defaultName)));
        sources[object.get()] = json.Source();
        ReadFrom(json, context, [&] {
            if (!json.IsObject()) context.Fail("expected an object");
            // Collects the object's own fields, which are read together once the loop is done.
            Json own = Json::Object();
            for (const auto& [key, value] : json.Members()) {
                // Children are adopted in list order, and ReadComponents relies on that to pair
                // child i with item i.
                if (key == "children") {
                    if (!value.IsArray()) context.Fail("\"children\" must be a list");
                    for (const Json& child : value.Items())
                        object->Adopt(BuildBare(child, ReadContext(context, StepTo(child)), "Object", sources));
                } else if (!NamesComponent(key)) {
                    own.Set(key, value);
                } else if (!value.IsNull()) {
                    // A component whose value is null does not get here, so it is not attached.
                    const ComponentType* type = ComponentType::Find(key);
                    if (!type) ReadFrom(value, context, [&] { context.Fail("unknown component \"" + key + '"'); });
                    object->Attach(*type);
                }
            }
            ReadOwnFields(*object, own, context);
        });
        return object;
    }

    static void ReadOwnFields(Object& object, const Json& json, const ReadContext& context) {
        // Placement goes through locals because it is applied by setters, after the read has
        // succeeded. Scale starts at 1, 1.
        Vec2 position, scale{1, 1};
        float rotation = 0, z = 0;
        const auto list = [&](FieldList& fields) {
            fields.Add("name", object.name);
            fields.Add("tag", object.tag);
            fields.Add("layer", object.layer);
            fields.Add("active", object.mActiveSelf);
            fields.Add("position", position);
            fields.Add("rotation", rotation);
            fields.Add("scale", scale);
            fields.Add("z", z);
        };
        FieldList::Read(list, json, context);
        object.SetLocalPosition(position);
        object.SetLocalRotation(rotation);
        object.SetLocalScale(scale);
        object.SetLocalZ(z);
    }

    static void ReadComponents(Object& object, const Json& json, const ReadContext& context) {
        for (const auto& component : object.mComponents) {
            ReadContext inner(context, component->Type().name);
            inner.object = &object;
            const auto list = [&component](FieldList& fields) {
                // Added here rather than in Fields, so that components accept "enabled" without
                // listing it themselves.
                fields.Add("enabled", component->mEnabled);
                component->Fields(fields);
            };
            FieldList::Read(list, json[component->Type().name], inner);
        }
        // Pairs children with JSON items by index, so the tree must still have the order in which
        // BuildBare adopted them. By now the names have been read and can serve as the error
        // place.
        for (int i = 0; i < object.ChildCount(); ++i)
            ReadComponents(object.Child(i), json["children"].Items()[i], ReadContext(context, object.Child(i).name));
    }

    std::unique_ptr<Object> CopyBare(const Object& original) {
        std::unique_ptr<Object> copy(new Object(original.name));
        copy->tag = original.tag;
        copy->layer = original.layer;
        copy->mActiveSelf = original.mActiveSelf;
        copy->CopyLocalPlacement(original);
        // Objects and components both go into the map, since a reference may point to either.
        mCopies.Add(original, *copy);
        for (const auto& component : original.mComponents) {
            Component& twin = copy->Attach(component->Type());
            // Copied by hand, as it is not part of the component's own Fields.
            twin.mEnabled = component->mEnabled;
            mCopies.Add(*component, twin);
            // Remembers the pair for Place, which copies the fields when the whole tree exists.
            mComponents.emplace_back(component.get(), &twin);
        }
        for (const auto& child : original.mChildren) copy->Adopt(CopyBare(*child));
        return copy;
    }

    CopyMap mCopies;
    std::vector<std::pair<Component*, Component*>> mComponents;
};

// The tree becomes shared and const, so copies of a Template point to one original, and two
// templates are equal when they hold the same tree rather than a similar one.
Template::Template(const Json& json, const ReadContext& context, std::string_view defaultName)
    : mOriginal(TreeBuilder::Build(json, context, defaultName)) {}

const Object& Template::Root() const {
    if (!mOriginal) throw std::logic_error("used an empty template");
    return *mOriginal;
}

// The leading :: reaches the free function, which this method's name would otherwise hide.
Ref<Object> Template::Instantiate(Ref<Object> parent) const { return ::Instantiate(Root(), parent); }

Ref<Object> Template::InstantiateAsleep(Ref<Object> parent) const { return TreeBuilder::Place(Root(), parent, false); }

Ref<Object> Instantiate(const Object& original, Ref<Object> parent) {
    // Keeps the original's own active flag, whereas InstantiateAsleep passes false.
    return TreeBuilder::Place(original, parent, original.IsActiveSelf());
}

void FieldCodec<Template>::Read(Template& value, const Json& json, const ReadContext& context) {
    if (!json.IsString()) {
        value = Template(json, context, "Object");
        return;
    }
    try {
        // An empty text means no template. Otherwise the text is a path, and an AssetError from
        // loading it is reported at the field that names it.
        value = json.AsString().empty() ? Template() : Resources::LoadTemplate(json.AsString());
    } catch (const AssetError& error) {
        context.Fail(error.what());
    }
}

void RefuseRoot(const Json& json, const ReadContext& context, std::string_view kind) {
    const std::string problem = fmt::format("its root holds no {}", kind);
    // For "Enemies/Bat" the error names Enemies/Bat.json, not the file that refers to it.
    if (json.IsString()) throw ContentError::Damaged(json.AsString() + ".json", problem);
    context.Fail(problem);
}
