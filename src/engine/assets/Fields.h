// The list of a component's or a record's data. Written once, in a `Fields(FieldList&)` member, it serves
// reading from JSON, writing to it, copying and checking.
//
// A field may be a number, a text, an enum class, a Vec2, a Color, a LayerMask, a Json, a Sprite, a SoundClip,
// a Template, a Ref to an object or a component, a record with `Fields` of its own, or a vector, array,
// optional or text-keyed map of those. To add a kind, specialise FieldCodec.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Json.h"
#include "engine/scene/Component.h"

// An asset that is not there, or a name that leads nowhere. The message names the file and the place in it.
// A caller may catch it to go on without the asset.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A file of the game's own content that is there but damaged, or that ships but is missing. The game cannot go on
// without it, so a run that meets one ends. It is no AssetError, so that a catch of a missing asset never swallows
// it. The message is the player's: what to do, and which file, before the loader's own words.
struct ContentError : std::runtime_error {
    static constexpr const char* Advice = "some of the game's own files are missing or damaged; install it again";

    // `file` as the content names it, "UI/MainMenu.json"; `detail` is what the loader found wrong in it.
    static ContentError Damaged(std::string_view file, std::string_view detail);
    static ContentError Missing(std::string_view file);

    // A message that already says what to do.
    using std::runtime_error::runtime_error;
};

// Content is held to its fields; a stored record may carry unknown keys and nameless enum values. A record
// that is salvaged is read as a stored one, but a field that cannot be read keeps what it held, and is logged.
enum class Reading { Content, StoredRecord, Salvage };

// Where a value is being read, for references and for error messages.
class ReadContext {
public:
    ReadContext(std::string place, Reading mode = Reading::Content, Object* object = nullptr)
        : mode(mode), object(object), mStep(std::move(place)) {}
    // One step further in. It must not outlive `outer`.
    ReadContext(const ReadContext& outer, std::string_view step)
        : mode(outer.mode), object(outer.object), sources(outer.sources), mOuter(&outer), mStep(step) {}

    std::string Place() const;
    [[noreturn]] void Fail(std::string_view problem) const;
    // A fault of `found`, an object that the reader was sent to: the file that it comes from holds it, if known.
    [[noreturn]] void FailAt(const Object& found, std::string_view problem) const;
    // A field of a salvaged record that could not be read.
    void Skip(const AssetError& error) const;
    // "." is the object itself and ".." its parent; a name or path is looked for below it, then ever further out.
    Object& Resolve(std::string_view path) const;

    Reading mode;
    // The object whose component is being read, if any.
    Object* object;
    // The content file that each object of the tree being read comes from, where it is one.
    using Sources = std::map<const Object*, const std::string*>;
    const Sources* sources = nullptr;

private:
    const ReadContext* mOuter = nullptr;
    std::string mStep;
};

// The copy of each object and component of a tree that is being copied.
class CopyMap {
public:
    void Add(const Tracked& original, Tracked& copy) { mPairs.emplace_back(&original, &copy); }
    void Seal();
    Tracked* Find(const Tracked* original) const;

private:
    std::vector<std::pair<const Tracked*, Tracked*>> mPairs;
};

// A codec has `Read(T&, const Json&, const ReadContext&)`, and may have `Write(const T&)`,
// `Relink(T&, const CopyMap&)` and `Bind(T&, name, required, const ReadContext&)` for a field that is not given.
template <class T>
struct FieldCodec;

// Runs `read`, which reads `json`. What it throws as AssetError is a fault of the content file that `json` comes
// from, if any, and is thrown as a ContentError naming that file; the innermost such reader names it.
template <class Read>
void ReadFrom(const Json& json, const ReadContext& context, Read&& read) {
    try {
        try {
            read();
        } catch (const JsonError& error) {
            context.Fail(error.what());
        }
    } catch (const AssetError& error) {
        if (json.Source()) throw ContentError::Damaged(*json.Source(), error.what());
        throw;
    }
}

// Throws AssetError, or ContentError for a value of a content file.
template <class T>
void ReadValue(T& value, const Json& json, const ReadContext& context) {
    ReadFrom(json, context, [&] { FieldCodec<T>::Read(value, json, context); });
}

// Keys come in the order of the fields, and enums as numbers.
template <class T>
Json ToJson(const T& value) {
    if constexpr (requires { FieldCodec<T>::Write(value); })
        return FieldCodec<T>::Write(value);
    else
        throw std::logic_error("this kind of field cannot be written");
}

// Reads a stored record over `value`: missing keys keep what they have, and a wrong type throws AssetError
// (with Reading::Salvage, only where the record itself is no object or breaks a rule of its own).
template <class T>
void FromJson(const Json& json, T& value, Reading mode = Reading::StoredRecord) {
    ReadValue(value, json, ReadContext(std::string(TypeName<T>()), mode));
}

template <class T>
void RelinkValue(T& value, const CopyMap& copies) {
    if constexpr (requires { FieldCodec<T>::Relink(value, copies); }) FieldCodec<T>::Relink(value, copies);
}

class FieldList {
public:
    // A field that the content leaves out keeps its default. A Ref that is left out binds to the object of the
    // field's name below this one, which must then exist; a vector of them binds to that object's children.
    template <class T>
    void Add(std::string_view name, T& value) {
        Visit({name, &value, &OperationsOf<T>, true});
    }

    // As `Add`, but a Ref may stay empty.
    template <class T>
    void Optional(std::string_view name, T& value) {
        Visit({name, &value, &OperationsOf<T>, false});
    }

    // As `Add`, for what the game cannot do without: content must give it, and a list, map or text must hold
    // something.
    template <class T>
    void Required(std::string_view name, T& value) {
        Visit({name, &value, &OperationsOf<T>, true, true});
    }

    // Refuses content that breaks a rule. The fields listed before it have been read.
    virtual void Check(bool /*holds*/, std::string_view /*problem*/) {}

    using Lister = std::function<void(FieldList&)>;
    static void Read(const Lister& list, const Json& json, const ReadContext& context);
    static Json Write(const Lister& list);
    static void Relink(const Lister& list, const CopyMap& copies);
    static void Copy(Component& from, Component& to, const CopyMap& copies);

protected:
    struct Operations {
        void (*read)(void*, const Json&, const ReadContext&);
        void (*bind)(void*, std::string_view, bool, const ReadContext&);
        Json (*write)(const void*);
        void (*copy)(void*, const void*);
        void (*relink)(void*, const CopyMap&);
        bool (*empty)(const void*);
    };

    struct Field {
        std::string_view name;
        void* value;
        const Operations* operations;
        bool required;
        // Content must give it, and not empty.
        bool demanded = false;
    };

    ~FieldList() = default;
    virtual void Visit(const Field& field) = 0;

private:
    class Reader;
    template <class Visitor>
    class Walker;

    template <class T>
    static constexpr Operations OperationsOf{
        [](void* value, const Json& json, const ReadContext& context) {
            T& field = *static_cast<T*>(value);
            if (context.mode != Reading::Salvage) return ReadValue(field, json, context);
            // Read aside, so that a field that fails half way keeps its whole old value.
            T read = field;
            try {
                ReadValue(read, json, context);
                field = std::move(read);
            } catch (const AssetError& error) {
                context.Skip(error);
            }
        },
        []([[maybe_unused]] void* value, [[maybe_unused]] std::string_view name, [[maybe_unused]] bool required,
           [[maybe_unused]] const ReadContext& context) {
            if constexpr (requires { &FieldCodec<T>::Bind; })
                FieldCodec<T>::Bind(*static_cast<T*>(value), name, required, context);
        },
        [](const void* value) { return ToJson(*static_cast<const T*>(value)); },
        [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
        [](void* value, const CopyMap& copies) { RelinkValue(*static_cast<T*>(value), copies); },
        [](const void* value) {
            if constexpr (requires(const T& held) { held.empty(); })
                return static_cast<const T*>(value)->empty();
            else
                return false;
        },
    };
};

#include "engine/assets/FieldCodecs.h"
