// A checked, ready-made tree of objects that is copied into the scene. As a field it is a resource path,
// or a template written in place.
#pragma once

#include <memory>

#include "engine/scene/Object.h"

class Json;
class ReadContext;
template <class T>
struct FieldCodec;

class Template {
public:
    Template() = default;
    // From JSON in which `extends` and the like are already resolved. Throws AssetError.
    Template(const Json& json, const ReadContext& context, std::string_view defaultName);

    explicit operator bool() const { return mOriginal != nullptr; }
    bool operator==(const Template&) const = default;

    // A copy with the template's own local placement; without a parent it joins the active scene.
    // Its components have woken when this returns. Throws on an empty template.
    Ref<Object> Instantiate(Ref<Object> parent = {}) const;
    // An inactive copy, for setting things before anything wakes.
    Ref<Object> InstantiateAsleep(Ref<Object> parent = {}) const;

    // The original, for reading. It never wakes.
    const Object& Root() const;

private:
    std::shared_ptr<const Object> mOriginal;
};

// Copies an object of the scene with its listed fields as they are now. References into the copied tree
// point into the copy.
Ref<Object> Instantiate(const Object& original, Ref<Object> parent = {});

template <>
struct FieldCodec<Template> {
    static void Read(Template& value, const Json& json, const ReadContext& context);
};

// Throws for a template whose root holds no `kind`: a ContentError naming its file where `json` names one, else an
// AssetError at the place that writes it.
[[noreturn]] void RefuseRoot(const Json& json, const ReadContext& context, std::string_view kind);

// A template whose user needs a T on its root: content that gives one whose root holds none is damaged.
template <class T>
struct TemplateOf : Template {};

template <class T>
struct FieldCodec<TemplateOf<T>> {
    static void Read(TemplateOf<T>& value, const Json& json, const ReadContext& context) {
        FieldCodec<Template>::Read(value, json, context);
        if (value && !value.Root().template GetComponent<T>()) RefuseRoot(json, context, TypeName<T>());
    }
};
