// The two forms in which records keep a moment: as text, and as a file time.
#pragma once

#include "engine/assets/Fields.h"
#include "framework/core/Utility.h"

// Saved to the second as "12/31/2030 23:59:59". A text that is no such time reads as absent.
struct SavedTime {
    std::optional<DateTime> time;
};

template <>
struct FieldCodec<SavedTime> {
    static void Read(SavedTime& saved, const Json& json, const ReadContext& context);
    static Json Write(const SavedTime& saved);
};

// The end of a cooldown of `length` that was saved to end at `end`, as seen at `now`. An end more than a whole length
// ahead, left by a clock that was set back after the cooldown began, counts from now.
DateTime CooldownEnd(DateTime end, DateTime now, std::chrono::seconds length);

// A file time counts ticks of 100 ns from the beginning of 1601.
int64_t ToFileTime(DateTime time);
DateTime FromFileTime(int64_t fileTime);
