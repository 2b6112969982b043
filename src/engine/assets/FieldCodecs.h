// How each basic kind of field is read, written and relinked. Included by Fields.h only.
#pragma once

// Converts JSON values to typed fields and back, with the specialisation picked at compile time by
// the field's type. Lists, maps and optionals hand their contents back to ReadValue and ToJson, so
// nested data recurses, and lists and maps add a step to the ReadContext for error messages.
// References are resolved against the object in that context. After a copy, Relink follows the
// same nesting and points references at the copied objects.
template <class T>
requires std::is_arithmetic_v<T> || std::same_as<T, std::string> || std::same_as<T, Json>
struct FieldCodec<T> {
    static void Read(T& value, const Json& json, const ReadContext&) {
        // bool counts as arithmetic too, so it is caught before the number branches. Integers
        // wider than int go through AsInt64, the others through AsInt.
        if constexpr (std::same_as<T, Json>)
            value = json;
        else if constexpr (std::same_as<T, std::string>)
            value = json.AsString();
        else if constexpr (std::same_as<T, bool>)
            value = json.AsBool();
        else if constexpr (std::floating_point<T>)
            value = T(json.AsDouble());
        else
            value = T(sizeof(T) > sizeof(int) ? json.AsInt64() : json.AsInt());
    }
    static Json Write(const T& value) { return value; }
};

// By name or by number.
template <class E>
requires std::is_enum_v<E>
struct FieldCodec<E> {
    static void Read(E& value, const Json& json, const ReadContext& context) {
        // Stored and salvaged records take the number as it is, which is the form that Write
        // produces.
        if (context.mode != Reading::Content) {
            value = E(json.AsInt());
            return;
        }
        // A number is turned into its name and parsed back, so both forms have to pass ParseEnum.
        const std::optional<E> named = ParseEnum<E>(json.IsString() ? json.AsString() : EnumName(E(json.AsInt())));
        if (!named) context.Fail(json.Dump() + " is no " + std::string(TypeName<E>()));
        value = *named;
    }
    static Json Write(E value) { return int(value); }
};

// [x, y], or one number for both.
template <>
struct FieldCodec<Vec2> {
    static void Read(Vec2& value, const Json& json, const ReadContext& context);
};

// A text for `ParseColor`, or [r, g, b] or [r, g, b, a].
template <>
struct FieldCodec<Color> {
    static void Read(Color& value, const Json& json, const ReadContext& context);
};

// A layer's name, or a list of them.
template <>
struct FieldCodec<LayerMask> {
    static void Read(LayerMask& value, const Json& json, const ReadContext& context);
};

template <class T>
requires requires(T& record, FieldList& fields) { record.Fields(fields); }
struct FieldCodec<T> {
    // The function holds a reference, so it must not outlive the record.
    static FieldList::Lister Lister(T& record) {
        return [&record](FieldList& fields) { record.Fields(fields); };
    }
    static void Read(T& record, const Json& json, const ReadContext& context) {
        FieldList::Read(Lister(record), json, context);
    }
    // Listing changes nothing, though `Fields` is not const.
    static Json Write(const T& record) { return FieldList::Write(Lister(const_cast<T&>(record))); }
    static void Relink(T& record, const CopyMap& copies) { FieldList::Relink(Lister(record), copies); }
};

// The path of an object in the same template; "" for none.
template <class T>
struct FieldCodec<Ref<T>> {
    static Ref<T> On(Object& object) {
        if constexpr (std::same_as<T, Object>)
            return object;
        else
            return object.GetComponent<T>();
    }
    static void Read(Ref<T>& ref, const Json& json, const ReadContext& context) {
        const std::string& path = json.AsString();
        // An empty path clears the reference. For any other, Resolve throws if no object is found,
        // so the next line only catches an object that lacks a T.
        ref = path.empty() ? Ref<T>() : On(context.Resolve(path));
        if (!ref && !path.empty()) context.Fail(json.Dump() + " has no " + std::string(TypeName<T>()));
    }
    // A part that is bound by its name, and holds no T, is the fault of the part's own file.
    static void Bind(Ref<T>& ref, std::string_view name, bool required, const ReadContext& context) {
        const Ref<Object> namesake = context.object ? context.object->FindDeep(name) : nullptr;
        if (namesake) ref = On(*namesake);
        // Without a namesake the reference keeps what it held, and a value set beforehand
        // satisfies a required field.
        if (ref || !required) return;
        const std::string problem = "not given, and no " + std::string(TypeName<T>()) + " below has this name";
        if (namesake) context.FailAt(*namesake, problem);
        context.Fail(problem);
    }
    static void Relink(Ref<T>& ref, const CopyMap& copies) {
        // Looked up as Tracked, so one map serves objects and components alike. A target outside
        // the copied tree has no entry, and the reference to it stays as it is.
        if (Tracked* copy = copies.Find(ref.template As<Tracked>().Get())) ref = Ref<Tracked>(copy).As<T>();
    }
};

namespace Detail {

template <class List>
struct ListCodec {
    using Item = typename List::value_type;

    static void Read(List& list, const Json& json, const ReadContext& context) {
        const std::vector<Json>& items = json.Items();
        // A vector takes the size of the JSON. An array has no clear(), so its own size must
        // match: three entries for an array of two fail with "expected 2 entries".
        if constexpr (requires { list.clear(); }) list = List(items.size());
        if (items.size() != list.size()) context.Fail("expected " + std::to_string(list.size()) + " entries");
        for (size_t i = 0; i < items.size(); ++i) {
            Item item{};
            // A null entry still takes its place in the list, as a default item. The index becomes
            // a step in the error's place.
            if (!items[i].IsNull()) ReadValue(item, items[i], ReadContext(context, std::to_string(i)));
            list[i] = std::move(item);
        }
    }
    static Json Write(const List& list) {
        Json json = Json::Array();
        for (const Item& item : list) json.Push(ToJson(item));
        return json;
    }
    // Exists only if the item's codec can relink, so RelinkValue passes over a list of plain
    // numbers without walking it.
    static void Relink(List& list, const CopyMap& copies) requires requires { &FieldCodec<Item>::Relink; }
    {
        for (Item& item : list) RelinkValue(item, copies);
    }
};

}  // namespace Detail

template <class T>
struct FieldCodec<std::vector<T>> : Detail::ListCodec<std::vector<T>> {};

template <class T, size_t N>
struct FieldCodec<std::array<T, N>> : Detail::ListCodec<std::array<T, N>> {};

// A list of paths; or one path, for the children of that object that are a T.
template <class T>
struct FieldCodec<std::vector<Ref<T>>> : Detail::ListCodec<std::vector<Ref<T>>> {
    using List = std::vector<Ref<T>>;

    static List ChildrenOf(const Object& group) {
        List list;
        // Only direct children count, in their order; those without a T are left out.
        for (const Ref<Object>& child : group.Children())
            if (const Ref<T> item = FieldCodec<Ref<T>>::On(*child)) list.push_back(item);
        return list;
    }
    static void Read(List& list, const Json& json, const ReadContext& context) {
        if (json.IsString())
            list = ChildrenOf(context.Resolve(json.AsString()));
        else
            Detail::ListCodec<List>::Read(list, json, context);
    }
    // Unlike a single Ref, a missing group is no failure even for a required field: the list keeps
    // what it held.
    static void Bind(List& list, std::string_view name, bool, const ReadContext& context) {
        if (const Ref<Object> group = context.object ? context.object->FindDeep(name) : nullptr)
            list = ChildrenOf(*group);
    }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, const ReadContext& context) {
        // emplace drops the old value first, so a record inside starts from its defaults and not
        // from what it held before.
        ReadValue(value.emplace(), json, context);
    }
    // An empty optional is written as null, which the field reader treats as not given.
    static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
    static void Relink(std::optional<T>& value, const CopyMap& copies) {
        if (value) RelinkValue(*value, copies);
    }
};

template <class T, class Order>
struct FieldCodec<std::map<std::string, T, Order>> {
    using Map = std::map<std::string, T, Order>;

    static void Read(Map& map, const Json& json, const ReadContext& context) {
        map.clear();
        // Old entries are gone by now, so each new key starts from a default value. The key
        // becomes a step in the error's place.
        for (const auto& [key, value] : json.Members()) ReadValue(map[key], value, ReadContext(context, key));
    }
    static Json Write(const Map& map) {
        Json json = Json::Object();
        for (const auto& [key, value] : map) json.Set(key, ToJson(value));
        return json;
    }
    static void Relink(Map& map, const CopyMap& copies) {
        for (auto& entry : map) RelinkValue(entry.second, copies);
    }
};
