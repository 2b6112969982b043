/*
 * Prints a line first, then raises `Written` whatever its level.
 */
#include "engine/base/Log.h"

#include <cstdio>

void Log::Write(Level level, const std::string& line) {
    if (level >= PrintFrom) std::fputs(fmt::format("{}: {}\n", EnumName(level), line).c_str(), stderr);
    Written.Raise(level, line);
}
