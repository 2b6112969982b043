// Log lines, written to standard error. Subscribe to `Log::Written` to see them.
#pragma once

#include <fmt/core.h>

#include <string>

#include "engine/base/Event.h"

namespace Log {

enum class Level { Info, Warning, Error };

inline Event<Level, const std::string&> Written;
// Lines below this level reach `Written` only.
inline Level PrintFrom = Level::Warning;

void Write(Level level, const std::string& line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
