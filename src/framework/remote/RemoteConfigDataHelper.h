// One value of the remote configuration. It arrives as text; reading it as what it is not throws.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

inline namespace Corvane {

struct RemoteValueError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class RemoteConfigDataHelper {
public:
    explicit RemoteConfigDataHelper(std::string bytes) : mValue(std::move(bytes)) {}

    // 1, true, t, yes, y and on; 0, false, f, no, n, off and the empty text; in either case.
    bool GetBooleanValue() const;
    const std::string& GetStringValue() const { return mValue; }
    int64_t GetLongValue() const;
    int GetIntValue() const;
    double GetDoubleValue() const;
    std::vector<uint8_t> GetByteArrayValue() const { return {mValue.begin(), mValue.end()}; }

private:
    std::string mValue;
};

}  // namespace Corvane
