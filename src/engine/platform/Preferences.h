// The key-value store kept in preferences.json in the data folder. A damaged file gives the defaults and a
// log line, and is kept under a name of its own; no save replaces it before it is. Changes reach the disk on
// `Save`, on a pause and when the run ends.
#pragma once

#include <string>
#include <string_view>

namespace Preferences {

bool Has(std::string_view key);
// A value of another type gives the fallback.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Delete(std::string_view key);
// True when the disk holds every change.
bool Save();
// The file could not be read at the start of the run.
bool Damaged();
// The name in the data folder under which the damaged file is kept.
std::string DamagedCopy();

}  // namespace Preferences
