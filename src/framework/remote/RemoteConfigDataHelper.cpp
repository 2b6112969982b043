/*
 * Turns the stored text into the type that a caller asks for, at the time of the call, and throws
 * RemoteValueError when it does not fit.
 */
#include "framework/remote/RemoteConfigDataHelper.h"

#include "engine/base/Letters.h"
#include "engine/base/Parse.h"

namespace {

template <class T>
T Number(const std::string& text) {
    const std::optional<T> number = ParseNumber<T>(text);
    // "3000000000" throws as an int but reads as an int64_t.
    if (!number) throw RemoteValueError(std::integral<T> ? "it is no whole number in range" : "it is no number");
    return *number;
}

}  // namespace

bool RemoteConfigDataHelper::GetBooleanValue() const {
    constexpr std::string_view True[] = {"1", "true", "t", "yes", "y", "on"};
    constexpr std::string_view False[] = {"0", "false", "f", "no", "n", "off", ""};
    // Outer spaces and capitals do not count, so " Yes " reads as true, while "2" is in neither
    // list and throws.
    const std::string word = ToLower(Trimmed(mValue));
    if (std::ranges::count(True, word) > 0) return true;
    if (std::ranges::count(False, word) > 0) return false;
    throw RemoteValueError("it is neither true nor false");
}

int64_t RemoteConfigDataHelper::GetLongValue() const { return Number<int64_t>(mValue); }
int RemoteConfigDataHelper::GetIntValue() const { return Number<int>(mValue); }
double RemoteConfigDataHelper::GetDoubleValue() const { return Number<double>(mValue); }
