/*
 * Wraps the platform's clock, device and preferences for the code above, and adds small text
 * helpers. The time functions all start from the platform's UTC clock. The connection check and
 * the device identifier each keep their last answer per run, so repeated calls stay cheap.
 */
#include "framework/core/Utility.h"

#include <algorithm>

#include "engine/base/Math.h"
#include "engine/base/Parse.h"
#include "engine/base/RunLocal.h"
#include "engine/platform/Device.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Time.h"
#include "services/Settings.h"

using namespace std::chrono;

namespace {

constexpr sys_days FirstDay = year{1} / 1 / 1;
constexpr double InternetCheckSeconds = 3;
constexpr const char* DeviceIdPreference = "didu";

struct InternetCheck {
    bool state = true;
    // Far enough in the past that the first call asks the device.
    double time = -999;
};

}  // namespace

DateTime Utility::GetCurrentTime() { return GetPlatform().clock.UtcNow(); }

DateTime Utility::GetCurrentDate() { return floor<days>(GetCurrentTime()); }

double Utility::ToSeconds(DateTime time) { return duration<double>(time - FirstDay).count(); }

double Utility::GetCurrentTimeSecond() { return ToSeconds(GetCurrentTime()); }

std::string Utility::TimeFormat(float seconds) {
    // Nothing is left of a wait that is over, and the hours keep to two digits.
    constexpr int Longest = 99 * 3600 + 59 * 60 + 59;
    // Rounding up comes first, so 59.2 becomes 60 and shows as 00:01:00, and 0.1 still shows one
    // second.
    const int whole = std::clamp(RoundToInt(std::ceil(seconds)), 0, Longest);
    return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole % 3600 / 60, whole % 60);
}

Routine Utility::CRDelayFunction(float seconds, Action callback) {
    co_await Seconds(seconds);
    if (callback) callback();
}

bool Utility::HasInternet() { return GetPlatform().device.Network() != Reachability::NotReachable; }

bool Utility::DelayHasInternet() {
    static RunLocal<InternetCheck> last;
    // Unscaled, so the interval does not depend on the game's time scale.
    const double now = Time::PreciseUnscaledNow();
    if (now - last->time >= InternetCheckSeconds) *last = {HasInternet(), now};
    return last->state;
}

int Utility::GetVersionNumber() {
    int number = 0;
    // Each part is added after the sum so far is multiplied by ten: 2.0.5 goes through 2, 20 and
    // 205. A part that is no number counts as 0.
    for (const std::string& part : Split(Settings::Get().version, '.'))
        number = number * 10 + ParseNumber<int>(part).value_or(0);
    return number;
}

std::filesystem::path Utility::GetSavePath() { return GetPlatform().dataFolder; }

std::string Utility::GetUDID() {
    static RunLocal<std::string> udid;
    // Looks in memory, then in the preferences, and only then asks the device, storing that answer
    // for later runs.
    if (udid->empty()) *udid = Preferences::GetString(DeviceIdPreference);
    if (udid->empty()) {
        *udid = GetPlatform().device.Info().identifier;
        Preferences::SetString(DeviceIdPreference, *udid);
    }
    return *udid;
}

std::optional<std::string> Utility::GetUrlFilename(std::string_view url) {
    // The query goes first, because a slash inside it would otherwise be taken for the last one:
    // "a/b.mp4?x=c/d" gives "b.mp4".
    url = url.substr(0, url.find('?'));
    const size_t slash = url.rfind('/');
    if (slash == url.npos) return {};
    return std::string(url.substr(slash + 1));
}

std::vector<std::string> Utility::Split(std::string_view text, char separator) {
    std::vector<std::string> items;
    // Each step skips the last item and its separator. Allowing `from` to equal the size gives
    // "a," its empty second item.
    for (size_t from = 0; !text.empty() && from <= text.size(); from += items.back().size() + 1)
        items.emplace_back(text.substr(from, text.find(separator, from) - from));
    return items;
}
