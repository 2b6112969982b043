// The names of types and of enumerators, read from the compiler so that no table repeats them.
// Enumerations must be scoped, and only values from -1 to 62 have names.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace Detail {

// The last word of a signature that ends in "[with T = Outer::Word]"; empty for a nameless "(Enum)7".
constexpr std::string_view TemplateArgument(std::string_view signature) {
    signature = signature.substr(signature.rfind(" = ") + 3);
    signature.remove_suffix(1);
    signature.remove_prefix(signature.find_last_of(":)") + 1);
    return signature[0] == '-' || (signature[0] >= '0' && signature[0] <= '9') ? "" : signature;
}

template <class T>
constexpr auto NameOfType() {
    return TemplateArgument(__PRETTY_FUNCTION__);
}

template <auto Value>
constexpr auto NameOfValue() {
    return TemplateArgument(__PRETTY_FUNCTION__);
}

inline constexpr int FirstEnumValue = -1;
inline constexpr int EnumValueCount = 64;

template <class E, int... Index>
constexpr auto ListEnumNames(std::integer_sequence<int, Index...>) {
    return std::array{NameOfValue<static_cast<E>(Index + FirstEnumValue)>()...};
}

template <class E>
inline constexpr auto EnumNames = ListEnumNames<E>(std::make_integer_sequence<int, EnumValueCount>{});

}  // namespace Detail

template <class T>
constexpr std::string_view TypeName() {
    return Detail::NameOfType<T>();
}

// Empty for a value that has no name.
template <class E>
constexpr std::string_view EnumName(E value) {
    const long index = long(value) - Detail::FirstEnumValue;
    return index >= 0 && index < Detail::EnumValueCount ? Detail::EnumNames<E>[index] : "";
}

template <class E>
constexpr std::optional<E> ParseEnum(std::string_view name) {
    for (int index = 0; index < Detail::EnumValueCount && !name.empty(); ++index)
        if (Detail::EnumNames<E>[index] == name) return static_cast<E>(index + Detail::FirstEnumValue);
    return {};
}
