// Small helpers that every floor above uses: the time, the device, the application's version, lists.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Random.h"
#include "engine/platform/Clock.h"
#include "engine/scene/Routine.h"

inline namespace Corvane {

// Always UTC.
using DateTime = Clock::Instant;

namespace Utility {

DateTime GetCurrentTime();
// Midnight of the current day.
DateTime GetCurrentDate();
// Seconds since 0001-01-01 00:00:00, for intervals. Not a Unix time.
double ToSeconds(DateTime time);
double GetCurrentTimeSecond();
// "HH:MM:SS", rounded up to a whole second. The hours run past 24, up to 99:59:59; a wait that is over is 00:00:00.
std::string TimeFormat(float seconds);

// Waits in game time. The callback may be empty.
Routine CRDelayFunction(float seconds, Action callback);

bool HasInternet();
// As `HasInternet`, but asks the device at most once in 3 s.
bool DelayHasInternet();
// Version 1.2.3 gives 123.
int GetVersionNumber();
std::filesystem::path GetSavePath();
// Stays the same for as long as the preferences are kept.
std::string GetUDID();
// The last path segment, without the query; nothing for a text without a slash.
std::optional<std::string> GetUrlFilename(std::string_view url);

// Keeps empty items; an empty text has none.
std::vector<std::string> Split(std::string_view text, char separator);

template <class T>
std::vector<T> ResizeArray(std::vector<T> input, int length, std::type_identity_t<T> defaultValue) {
    input.resize(length, defaultValue);
    return input;
}

}  // namespace Utility

namespace GameHelper {

template <class T>
void Shuffle(std::vector<T>& list) {
    const int count = int(list.size());
    for (int i = 0; i < count - 1; ++i) std::swap(list[i], list[Random::Range(i, count)]);
}

}  // namespace GameHelper

// A pack's or a page's identifier on each platform.
struct PlatformString {
    template <class List>
    void Fields(List& fields) {
        fields.Add("win32", win32);
        fields.Add("android", android);
        fields.Add("ios", ios);
    }

    std::string win32, android, ios;
};

}  // namespace Corvane
