/*
 * Builds one finished Json value from asset texts that extend, parameterise, repeat and patch one
 * another. `Text` fills in a file's parameters, then `Expand` walks the tree. An object with
 * "extends" has its base composed by a new Composer one level deeper, and its own members are then
 * patched over the result, so the outermost user has the last word. Parameters still open after
 * all this are refused. Faults travel up as JsonError until a level that knows the file's name
 * turns them into a ContentError or AssetError.
 */
#include "engine/assets/Composer.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>

#include "engine/assets/PlainMembers.h"
#include "engine/assets/Resources.h"

namespace {

// The starting text has depth 0, so a chain of 32 extended files passes and the 33rd is refused.
constexpr int MaxExtendsDepth = 32;

// "$name" becomes the value, and "${name}" inside a text the value's text. Unknown names stay for a later turn.
void Substitute(Json& json, const Json& values) {
    if (json.IsArray()) {
        for (Json& item : json.Items()) Substitute(item, values);
    } else if (json.IsObject()) {
        for (Json::Member& member : json.Members()) Substitute(member.value, values);
    } else if (json.IsString() && json.AsString().find('$') != std::string::npos) {
        std::string text = json.AsString();
        // A whole match keeps the value's type: with hp = 100, "$hp" becomes the number 100, while
        // "${hp}" becomes the text "100".
        if (const Json* whole = text[0] == '$' ? values.Find(text.substr(1)) : nullptr) {
            json = *whole;
            return;
        }
        for (const auto& [name, value] : values.Members()) {
            const std::string mark = "${" + name + '}';
            for (size_t at = text.find(mark); at != text.npos; at = text.find(mark, at + 1))
                text.replace(at, mark.size(), value.IsString() ? value.AsString() : value.Dump());
        }
        // The new value replaces the old one, so the source is carried over; `Refuse` needs it to
        // name the right file.
        const std::string* source = json.Source();
        json = std::move(text);
        json.SetSource(source, false);
    }
}

// Looks at direct children only and returns the first of that name.
Json* FindChild(Json& object, std::string_view name) {
    if (Json* children = object.Find("children"))
        for (Json& child : children->Items())
            if (child["name"].IsString() && child["name"].AsString() == name) return &child;
    return nullptr;
}

// Nearest first, as `Object::FindDeep` searches.
Json* FindDescendant(Json& object, std::string_view path) {
    // "Body/Head" finds the nearest Body, then a Head at any depth below it. If that Body has
    // none, the search goes on to Bodies further down.
    const size_t slash = path.find('/');
    std::vector<Json*> queue{&object};
    // Goes by index because the queue grows during the walk, which would invalidate iterators.
    for (size_t i = 0; i < queue.size(); ++i) {
        Json* found = FindChild(*queue[i], path.substr(0, slash));
        if (found && slash != path.npos) found = FindDescendant(*found, path.substr(slash + 1));
        if (found) return found;
        if (Json* children = queue[i]->Find("children"))
            for (Json& child : children->Items()) queue.push_back(&child);
    }
    return nullptr;
}

// A fault found at `at`, of the file that it comes from.
[[noreturn]] void Refuse(const Json& at, const std::string& problem) {
    if (at.Source()) throw ContentError::Damaged(*at.Source(), problem);
    throw JsonError(problem);
}

// A patch that finds nothing to patch. It is the fault of the file extended, which has lost what its users patch,
// or else of the file that patches its own object.
struct Unpatchable : JsonError {
    using JsonError::JsonError;
};

// Composes the text of one file. Faults in the text being composed are thrown as JsonError; those in a file that it
// extends as a ContentError that names that file.
class Composer {
public:
    // With `wanted`, each file's other members are dropped unread.
    explicit Composer(int depth, std::span<const std::string_view> wanted = {}) : mDepth(depth), mWanted(wanted) {}

    Json File(const std::string& path, const Json& arguments) const {
        // Thrown outside the second try, so the blame falls on the file that extends this one.
        if (mDepth > MaxExtendsDepth) throw JsonError("\"extends\" goes round in a circle");
        const Json* text = nullptr;
        try {
            text = &Resources::ReadJson(path);
        } catch (const AssetError& error) {
            // The file that names it holds the fault.
            throw JsonError(error.what());
        }
        try {
            return Text(*text, arguments);
        } catch (const JsonError& error) {
            throw ContentError::Damaged(path + ".json", error.what());
        }
    }

    // Takes its own copy, since composing removes and rewrites members and the text that `File`
    // passes belongs to Resources.
    Json Text(Json json, const Json& arguments) const {
        // These are the defaults. With "hp": 100 here and an argument hp of 250, `Pass` stores 250
        // before anything is substituted.
        Json params = json.Take("params");
        if (!mWanted.empty())
            std::erase_if(json.Members(), [this](const auto& member) { return !IsNeeded(member.key); });
        if (!arguments.IsNull())
            for (const auto& [name, value] : arguments.Members()) Pass(name, value, params, json);
        // Runs after `Pass` and covers "set" too, so "set": {"hp": "$hp"} hands this file's own
        // value down to its base.
        if (!params.IsNull()) Substitute(json, params);
        return Expand(std::move(json));
    }

private:
    // A wanted member may come from a base, so "extends" and "set" have to stay. "with" reaches
    // descendants through "children", and once those are dropped it would find nothing and be
    // refused.
    bool IsNeeded(std::string_view key) const {
        return key == "extends" || key == "set" || std::ranges::find(mWanted, key) != mWanted.end();
    }

    // An argument that this file does not declare goes on to the file it extends.
    static void Pass(const std::string& name, const Json& value, Json& params, Json& file) {
        if (params.Find(name)) {
            params.Set(name, value);
            return;
        }
        // The file that gives the argument holds the fault.
        if (!file.Find("extends")) Refuse(value, fmt::format("there is no parameter \"{}\"", name));
        if (!file.Find("set")) file.Set("set", Json::Object());
        file.Find("set")->Set(name, value);
    }

    // Turns one list item into its copies. A count of 3 gives i = 0, 1, 2 and n = 1, 2, 3; an
    // array gives one copy for each entry; a count of 0 leaves the item out.
    static std::vector<Json> Repetitions(Json item) {
        const Json repeat = item.Take("repeat");
        std::vector<Json> copies;
        if (repeat.IsNull()) {
            copies.push_back(std::move(item));
            return copies;
        }
        const int count = repeat.IsArray() ? int(repeat.Items().size()) : repeat.AsInt();
        for (int i = 0; i < count; ++i) {
            Json values = repeat.IsArray() ? repeat.Items()[i] : Json::Object();
            // An object entry supplies its own names, while a plain entry such as 5 is reached as
            // "$item".
            if (!values.IsObject()) values = Json::Object({{"item", values}});
            values.Set("i", i);
            values.Set("n", i + 1);
            // Fills the whole copy before it is expanded, so "$i" inside a nested repeat already
            // holds the outer index.
            Substitute(copies.emplace_back(item), values);
        }
        return copies;
    }

    Json Expand(Json json) const {
        if (json.IsArray()) {
            Json list = Json::Array();
            list.SetSource(json.Source(), false);
            for (Json& item : json.Items())
                for (Json& copy : Repetitions(std::move(item))) list.Push(Expand(std::move(copy)));
            return list;
        }
        if (!json.IsObject()) return json;
        if (const Json base = json.Take("extends"); !base.IsNull()) {
            // "set" is taken out here as well, so that it serves as arguments and is not patched
            // in as a member.
            Json result = Composer(mDepth + 1, mWanted).File(base.AsString(), json.Take("set"));
            try {
                Patch(result, std::move(json));
            } catch (const Unpatchable& error) {
                throw ContentError::Damaged(base.AsString() + ".json", error.what());
            }
            return result;
        }
        // Held back until the members are expanded, because it may name children that come from a
        // repeat or an extended file.
        Json patches = json.Take("with");
        for (Json::Member& member : json.Members()) member.value = Expand(std::move(member.value));
        try {
            PatchDescendants(json, std::move(patches));
        } catch (const Unpatchable& error) {
            Refuse(json, error.what());
        }
        return json;
    }

    // Objects merge key by key; anything else, and an object with an "extends" of its own, replaces.
    void Patch(Json& base, Json patch) const {
        // Merging would mix the old object's members into the newly extended one, so the old one
        // goes entirely.
        if (!patch.IsObject() || patch.Find("extends")) {
            base = Expand(std::move(patch));
        } else if (base.IsObject()) {
            PatchObject(base, std::move(patch));
        } else if (base.IsArray() && IsIndexPatch(patch)) {
            PatchEntries(base, std::move(patch));
        } else {
            base = Expand(std::move(patch));
        }
    }

    void PatchObject(Json& base, Json patch) const {
        Json patches = patch.Take("with");
        for (auto& [key, value] : patch.Members()) {
            Json* existing = base.Find(key);
            // A null removes the inherited member instead of storing a null.
            if (value.IsNull())
                base.Take(key);
            else if (!existing)
                base.Set(key, Expand(std::move(value)));
            else if (key == "children")
                PatchChildren(base, std::move(value));
            else
                Patch(*existing, std::move(value));
        }
        // Comes last, so "with" can also reach children that this same patch has added.
        PatchDescendants(base, std::move(patches));
    }

    // True if every key is made of digits, as in {"0": ...}, which edits a list in place. An empty
    // object passes too and leaves the list as it was.
    static bool IsIndexPatch(const Json& patch) {
        return std::ranges::all_of(patch.Members(), [](const Json::Member& member) {
            return !member.key.empty() && member.key.find_first_not_of("0123456789") == std::string::npos;
        });
    }

    void PatchEntries(Json& list, Json patch) const {
        for (auto& [key, value] : patch.Members()) {
            size_t index = SIZE_MAX;
            std::from_chars(key.data(), key.data() + key.size(), index);
            // A number too large for size_t leaves `index` at SIZE_MAX, so it is refused here as
            // well.
            if (index >= list.Items().size()) throw Unpatchable(fmt::format("the list has no entry {}", key));
            Patch(list.Items()[index], std::move(value));
        }
    }

    // A child patches the inherited one of its name; the others come after the inherited ones.
    void PatchChildren(Json& base, Json children) const {
        // Added children wait here, so later items cannot patch them: with A inherited, a patch of
        // A, B, B changes A and appends two separate Bs.
        std::vector<Json> added;
        for (Json& item : children.Items()) {
            for (Json& child : Repetitions(std::move(item))) {
                if (Json* inherited = child["name"].IsString() ? FindChild(base, child["name"].AsString()) : nullptr)
                    Patch(*inherited, std::move(child));
                else
                    added.push_back(Expand(std::move(child)));
            }
        }
        for (Json& child : added) base.Find("children")->Push(std::move(child));
    }

    void PatchDescendants(Json& object, Json patches) const {
        if (patches.IsNull()) return;
        for (auto& [path, patch] : patches.Members()) {
            Json* target = FindDescendant(object, path);
            if (!target) throw Unpatchable(fmt::format("\"with\" names \"{}\", which is not there", path));
            // Kept because a patch with its own "extends" replaces the whole child, and later
            // paths find it by name.
            const Json name = (*target)["name"];
            Patch(*target, std::move(patch));
            if (target->IsObject() && !target->Find("name")) target->Set("name", name);
        }
    }

    int mDepth;
    std::span<const std::string_view> mWanted;
};

// Can run only on the finished result, since names unknown to one substitution may be filled by a
// later one.
void RefuseOpenParameters(const Json& json) {
    if (json.IsArray())
        for (const Json& item : json.Items()) RefuseOpenParameters(item);
    if (json.IsObject())
        for (const Json::Member& member : json.Members()) RefuseOpenParameters(member.value);
    if (!json.IsString()) return;
    const std::string& text = json.AsString();
    // "$5" passes as ordinary text because no letter follows the sign, while "${" is refused
    // anywhere. For a lone "$", text[1] is the terminating null.
    if ((text.starts_with('$') && std::isalpha(static_cast<unsigned char>(text[1]))) || text.find("${") != text.npos)
        Refuse(json, fmt::format("\"{}\" names no parameter", text));
}

Json Compose(const Json& json, const std::string& place, std::span<const std::string_view> wanted) {
    try {
        // The null means no arguments, so the text's own parameters keep their defaults.
        Json composed = Composer(0, wanted).Text(json, nullptr);
        RefuseOpenParameters(composed);
        return composed;
    } catch (const JsonError& error) {
        throw AssetError(fmt::format("{}: {}", place, error.what()));
    }
}

}  // namespace

// No keys means that every member is kept.
Json ComposeAsset(const std::string& path) { return ComposePlainMembers(path, {}); }

Json ComposeJson(const Json& json, const std::string& place) { return Compose(json, place, {}); }

Json ComposePlainMembers(const std::string& path, std::span<const std::string_view> keys) {
    return Compose(Resources::ReadJson(path), path + ".json", keys);
}
