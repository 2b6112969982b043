// A JSON value whose objects keep their keys in order. Asking a value for the wrong kind throws JsonError.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };
    enum class Comments { Refuse, Allow };
    struct Member;

    Json() = default;
    Json(std::nullptr_t) {}
    template <std::integral T>
    Json(T value) : mKind(std::same_as<T, bool> ? Kind::Bool : Kind::Integer), mInteger(int64_t(value)) {}
    Json(double value) : mKind(Kind::Real), mReal(value) {}
    // Keeps the float's shortest decimal form: 0.1f is written as 0.1.
    Json(float value);
    Json(std::string value) : mKind(Kind::String), mString(std::move(value)) {}
    Json(std::string_view value) : Json(std::string(value)) {}
    Json(const char* value) : Json(std::string(value)) {}

    static Json Array(std::vector<Json> items = {});
    static Json Object(std::initializer_list<Member> members = {});

    // Throws JsonError with the line and column. Nesting is bounded, so outside text is safe to parse.
    static Json Parse(std::string_view text, Comments comments = Comments::Refuse);
    static std::optional<Json> TryParse(std::string_view text);
    // One line, with no spaces between tokens.
    std::string Dump() const;

    bool IsNull() const { return mKind == Kind::Null; }
    bool IsBool() const { return mKind == Kind::Bool; }
    bool IsInteger() const { return mKind == Kind::Integer; }
    bool IsNumber() const { return IsInteger() || mKind == Kind::Real; }
    bool IsString() const { return mKind == Kind::String; }
    bool IsArray() const { return mKind == Kind::Array; }
    bool IsObject() const { return mKind == Kind::Object; }

    bool AsBool() const;
    int AsInt() const;
    int64_t AsInt64() const;
    double AsDouble() const;
    float AsFloat() const { return float(AsDouble()); }
    const std::string& AsString() const;
    const std::vector<Json>& Items() const;
    std::vector<Json>& Items();
    const std::vector<Member>& Members() const;
    std::vector<Member>& Members();

    // Null when this is no object or lacks the key.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    // A null value when this is no object or lacks the key.
    const Json& operator[](std::string_view key) const;
    // Replaces or appends a member, and returns it.
    Json& Set(std::string_view key, Json value);
    // Removes a member and returns it; a null value when there is none.
    Json Take(std::string_view key);
    void Push(Json item) { Items().push_back(std::move(item)); }

    // The content file that this value was read from, by its relative name, or null. Copies keep it; it is no
    // part of the value, so comparing ignores it.
    const std::string* Source() const { return mSource; }
    // Marks this value, and all it holds unless told otherwise, as read from `file`, which must outlive them.
    void SetSource(const std::string* file, bool throughout = true);

    bool operator==(const Json& other) const;

private:
    void Expect(bool matches, const char* wanted) const;

    Kind mKind = Kind::Null;
    int64_t mInteger = 0;
    double mReal = 0;
    std::string mString;
    std::vector<Json> mItems;
    std::vector<Member> mMembers;
    const std::string* mSource = nullptr;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};
