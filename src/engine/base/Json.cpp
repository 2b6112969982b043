/*
 * Parses, holds, queries and writes JSON values. nlohmann's parser sends its tokens to Builder,
 * which keeps a stack of open containers and adds a closed one to its parent, so members stay in
 * the order of the text. A value has room for all kinds at once, and mKind tells which field
 * counts. The typed accessors check it through Expect, while lookups by key simply find nothing in
 * a value that is no object.
 */
#include "engine/base/Json.h"

#include <fmt/format.h>

#include <charconv>
#include <nlohmann/json.hpp>
#include <utility>

namespace {

// Receives the parser's tokens and builds the value.
class Builder final : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return Add(nullptr); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    // Whole numbers past the signed range become reals: 9223372036854775808 is kept as a double.
    bool number_unsigned(uint64_t value) override { return value > INT64_MAX ? Add(double(value)) : Add(value); }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }
    bool start_object(size_t) override { return Open(Json::Object()); }
    bool start_array(size_t) override { return Open(Json::Array()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& key) override {
        // Adds the member with a null value, which the next Add replaces. A repeated key is stored
        // twice, and Find gives the first.
        mOpen.back().Members().push_back({std::move(key), nullptr});
        return true;
    }
    bool parse_error(size_t, const std::string&, const nlohmann::json::exception& error) override {
        const std::string_view message = error.what();
        // Drops the library's bracketed error code. Throwing ends the parse, which is why Parse
        // does not look at the parser's result.
        throw JsonError(std::string(message.substr(message.find("] ") + 2)));
    }

    Json result;

private:
    static constexpr size_t MaxDepth = 128;

    bool Add(Json value) {
        // With nothing open, the value is the whole result. In a list it is appended; in an object
        // it fills the member that key() has just added.
        if (mOpen.empty())
            result = std::move(value);
        else if (mOpen.back().IsArray())
            mOpen.back().Push(std::move(value));
        else
            mOpen.back().Members().back().value = std::move(value);
        return true;
    }
    bool Open(Json container) {
        // 128 containers may be open at once, and the next one throws. This also bounds the
        // recursion of Dump and of comparing.
        if (mOpen.size() == MaxDepth) throw JsonError("nested too deeply");
        mOpen.push_back(std::move(container));
        return true;
    }
    bool Close() {
        // The container must leave the stack before Add runs, since Add puts the value into
        // whatever is then on top.
        Json container = std::move(mOpen.back());
        mOpen.pop_back();
        return Add(std::move(container));
    }

    std::vector<Json> mOpen;
};

std::string DumpScalar(const nlohmann::json& scalar) {
    // Bytes that are not valid UTF-8 are replaced instead of making the dump throw.
    return scalar.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

Json::Json(float value) : Json(double(value)) {
    const std::string shortest = fmt::to_string(value);
    // Widening 0.1f gives 0.10000000149..., so its shortest text "0.1" is read back as a double,
    // which gives 0.1.
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), mReal);
}

Json Json::Array(std::vector<Json> items) {
    Json array;
    array.mKind = Kind::Array;
    array.mItems = std::move(items);
    return array;
}

Json Json::Object(std::initializer_list<Member> members) {
    Json object;
    object.mKind = Kind::Object;
    object.mMembers = members;
    return object;
}

Json Json::Parse(std::string_view text, Comments comments) {
    Builder builder;
    // The `true` makes the parser refuse text that follows the value.
    nlohmann::json::sax_parse(text, &builder, nlohmann::json::input_format_t::json, true, comments == Comments::Allow);
    return std::move(builder.result);
}

std::optional<Json> Json::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const JsonError&) {
        return {};
    }
}

std::string Json::Dump() const {
    switch (mKind) {
        case Kind::Null: return "null";
        // A bool is stored in mInteger as 0 or 1.
        case Kind::Bool: return mInteger ? "true" : "false";
        case Kind::Integer: return std::to_string(mInteger);
        // JSON has no infinity or NaN, and the library writes them as null.
        case Kind::Real: return DumpScalar(mReal);
        case Kind::String: return DumpScalar(mString);
        case Kind::Array:
        case Kind::Object: break;
    }
    std::vector<std::string> parts;
    // At most one of the two lists has entries, so both loops can run without looking at the kind.
    for (const Json& item : mItems) parts.push_back(item.Dump());
    for (const auto& [key, value] : mMembers) parts.push_back(DumpScalar(key) + ':' + value.Dump());
    const std::string list = fmt::to_string(fmt::join(parts, ","));
    return IsArray() ? '[' + list + ']' : '{' + list + '}';
}

void Json::Expect(bool matches, const char* wanted) const {
    constexpr size_t ShownLength = 60;
    // The value is dumped just on a mismatch, so a passing check costs little. The excerpt is cut
    // to 60 bytes.
    if (!matches) throw JsonError(fmt::format("expected {}, found {}", wanted, Dump().substr(0, ShownLength)));
}

bool Json::AsBool() const {
    Expect(IsBool(), "true or false");
    return mInteger != 0;
}

int Json::AsInt() const {
    // AsInt64 checks the kind first, then the range is checked: 3000000000 is whole but throws
    // here.
    Expect(std::in_range<int>(AsInt64()), "a 32-bit number");
    return int(mInteger);
}

int64_t Json::AsInt64() const {
    // A real is refused even without a fraction, so 2.0 in a file does not pass.
    Expect(IsInteger(), "a whole number");
    return mInteger;
}

double Json::AsDouble() const {
    Expect(IsNumber(), "a number");
    return IsInteger() ? double(mInteger) : mReal;
}

const std::string& Json::AsString() const {
    Expect(IsString(), "a text");
    return mString;
}

const std::vector<Json>& Json::Items() const {
    Expect(IsArray(), "a list");
    return mItems;
}

std::vector<Json>& Json::Items() {
    Expect(IsArray(), "a list");
    return mItems;
}

const std::vector<Json::Member>& Json::Members() const {
    Expect(IsObject(), "an object");
    return mMembers;
}

std::vector<Json::Member>& Json::Members() {
    Expect(IsObject(), "an object");
    return mMembers;
}

const Json* Json::Find(std::string_view key) const {
    const auto found = std::ranges::find(mMembers, key, &Member::key);
    return found == mMembers.end() ? nullptr : &found->value;
}

Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

const Json& Json::operator[](std::string_view key) const {
    // One shared null value, so that a chain such as json["a"]["b"] works when "a" is missing.
    static const Json missing;
    const Json* value = Find(key);
    return value ? *value : missing;
}

Json& Json::Set(std::string_view key, Json value) {
    // An existing member keeps its position. A new one goes last, and Members() throws if this is
    // no object, null included.
    if (Json* existing = Find(key)) return *existing = std::move(value);
    Members().push_back({std::string(key), std::move(value)});
    // The reference holds until the member list changes again.
    return mMembers.back().value;
}

Json Json::Take(std::string_view key) {
    const auto found = std::ranges::find(mMembers, key, &Member::key);
    if (found == mMembers.end()) return {};
    // Moved out before the erase destroys the member; the others keep their order.
    Json value = std::move(found->value);
    mMembers.erase(found);
    return value;
}

void Json::SetSource(const std::string* file, bool throughout) {
    mSource = file;
    if (!throughout) return;
    // The recursive calls use the default `throughout`, so the mark reaches the deepest values.
    for (Json& item : mItems) item.SetSource(file);
    for (Member& member : mMembers) member.value.SetSource(file);
}

bool Json::operator==(const Json& other) const {
    // An integer and a real compare by value, so 1 equals 1.0.
    if (IsNumber() && other.IsNumber() && mKind != other.mKind) return AsDouble() == other.AsDouble();
    // Fields that the kind does not use keep their defaults, so comparing them is harmless. Member
    // order counts: {"a":1,"b":2} differs from {"b":2,"a":1}.
    return mKind == other.mKind && mInteger == other.mInteger && mReal == other.mReal && mString == other.mString &&
           mItems == other.mItems && mMembers == other.mMembers;
}
