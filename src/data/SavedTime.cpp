/*
 * Converts moments between save text, file times and DateTime. Reading is strict, so damaged text
 * ends as an absent time, and writing turns an absent time back into empty text.
 */
#include "data/SavedTime.h"

#include <fmt/core.h>

#include <cstdio>

using namespace std::chrono;

namespace {

constexpr DateTime FileTimeEpoch = sys_days{year{1601} / 1 / 1};
constexpr int64_t TicksPerMicrosecond = 10;

}  // namespace

void FieldCodec<SavedTime>::Read(SavedTime& saved, const Json& json, const ReadContext&) {
    saved.time.reset();
    unsigned m = 0, d = 0, y = 0, hour = 0, minute = 0, second = 0;
    char rest = 0;
    constexpr int PartCount = 6;
    // The final %c catches trailing text: it raises the count to 7, which is refused just like a
    // count below 6.
    if (std::sscanf(json.AsString().c_str(), "%2u/%2u/%4u %2u:%2u:%2u %c", &m, &d, &y, &hour, &minute, &second,
                    &rest) != PartCount)
        return;
    // sscanf checks only digits, so 02/30 gets this far and is refused by ok().
    const year_month_day date{year(int(y)), month(m), day(d)};
    if (date.ok() && hour < 24 && minute < 60 && second < 60)
        saved.time = sys_days(date) + hours(hour) + minutes(minute) + seconds(second);
}

Json FieldCodec<SavedTime>::Write(const SavedTime& saved) {
    if (!saved.time) return "";
    const sys_days midnight = floor<days>(*saved.time);
    const year_month_day date(midnight);
    const hh_mm_ss clock(floor<seconds>(*saved.time - midnight));
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", unsigned(date.month()), unsigned(date.day()),
                       int(date.year()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

int64_t ToFileTime(DateTime time) { return (time - FileTimeEpoch).count() * TicksPerMicrosecond; }

// The division drops what is finer than a microsecond: 19 ticks give 1.
DateTime FromFileTime(int64_t fileTime) { return FileTimeEpoch + microseconds(fileTime / TicksPerMicrosecond); }

// With a length of one hour at 10:00, a saved end of 15:00 becomes 11:00, while 10:20 stays.
DateTime CooldownEnd(DateTime end, DateTime now, seconds length) { return std::min(end, now + length); }
