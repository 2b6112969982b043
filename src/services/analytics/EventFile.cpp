/*
 * Appends each event with its UTC time, opening and closing the file on every call. A line that
 * would take the file over the limit first has it renamed, and then starts a new one.
 */
#include "services/analytics/EventFile.h"

#include <fmt/chrono.h>

#include <fstream>

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"

namespace fs = std::filesystem;

void EventFile::Append(const std::string& event, const Json& parameters) {
    const std::time_t now = std::chrono::system_clock::to_time_t(GetPlatform().clock.UtcNow());
    const std::string time = fmt::format("{:%FT%TZ}", fmt::gmtime(now));
    const std::string line = Json::Object({{"time", time}, {"event", event}, {"params", parameters}}).Dump() + '\n';

    const fs::path file = GetPlatform().dataFolder / mName;
    std::error_code error;
    const size_t size = fs::file_size(file, error);
    // A file that does not exist yet sets the error, so no rename is tried.
    if (!error && size + line.size() > MaxBytes) fs::rename(file, fs::path(file) += ".1", error);

    std::ofstream out(file, std::ios::binary | std::ios::app);
    // Flushed so that a failed write shows here; only the first failure is logged.
    if (!(out << line).flush() && !std::exchange(mHasWarned, true)) Log::Warning("Cannot write {}", file.string());
}
