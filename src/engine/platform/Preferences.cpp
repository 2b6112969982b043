/*
 * Keeps the preferences in memory as one JSON object, read from the file when the store is built.
 * Reads fall back when the value has the wrong type, and writes only mark the store as changed.
 * `Save` then writes the whole object, after making sure that a damaged file has been moved out of
 * the way.
 */
#include "engine/platform/Preferences.h"

#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "engine/platform/Platform.h"

namespace {

struct Store {
    Store() {
        std::error_code ignored;
        if (!std::filesystem::exists(file, ignored)) return;
        const std::optional<std::string> text = Files::Read(file);
        std::optional<Json> parsed = text ? Json::TryParse(*text) : std::nullopt;
        if (parsed && parsed->IsObject()) {
            values = std::move(*parsed);
            return;
        }
        Log::Warning("{} is damaged; using the default preferences", file.string());
        damaged = true;
        // A failure here is not final: `keptAs` stays empty, and `Save` tries again before it
        // writes.
        SetAside();
    }

    void Set(std::string_view key, Json value) {
        // Compared before the value is moved from. Setting an equal value causes no write, and
        // `|=` keeps an earlier change marked.
        changed |= values[key] != value;
        values.Set(key, std::move(value));
    }

    // A damaged file may still hold what someone can recover, so nothing replaces it until it is moved away.
    bool SetAside() {
        // `damaged` stays true for the whole run, so `keptAs` is what tells that the move is done.
        if (!damaged || keptAs) return true;
        const std::filesystem::path kept = Files::SetAsideName(file);
        if (!Files::Rename(file, kept)) return false;
        Log::Warning("Kept {} as {}", file.filename().string(), kept.filename().string());
        keptAs = kept.filename().string();
        return true;
    }

    // Initialized before the constructor's body runs, which relies on it.
    const std::filesystem::path file = GetPlatform().dataFolder / "preferences.json";
    Json values = Json::Object();
    bool changed = false;
    bool damaged = false;
    std::optional<std::string> keptAs;
};

RunLocal<Store> sStore;

}  // namespace

bool Preferences::Has(std::string_view key) { return sStore->values.Find(key); }

int Preferences::GetInt(std::string_view key, int fallback) {
    const Json& value = sStore->values[key];
    // A number outside the range of int, such as 3000000000, gives the fallback instead of being
    // cut down.
    return value.IsInteger() && std::in_range<int>(value.AsInt64()) ? value.AsInt() : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) {
    const Json& value = sStore->values[key];
    return value.IsNumber() ? value.AsFloat() : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) {
    const Json& value = sStore->values[key];
    return value.IsString() ? value.AsString() : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int value) { sStore->Set(key, value); }
void Preferences::SetFloat(std::string_view key, float value) { sStore->Set(key, value); }
void Preferences::SetString(std::string_view key, std::string_view value) { sStore->Set(key, value); }
void Preferences::Delete(std::string_view key) { sStore->changed |= !sStore->values.Take(key).IsNull(); }

bool Preferences::Damaged() { return sStore->damaged; }

// Until the move succeeds, the damaged content is still under the file's own name.
std::string Preferences::DamagedCopy() { return sStore->keptAs.value_or(sStore->file.filename().string()); }

bool Preferences::Save() {
    if (!sStore->changed) return true;
    if (!sStore->SetAside()) {
        Log::Error("Could not move the damaged {} away", sStore->file.string());
        return false;
    }
    // The mark is cleared only by a successful write, so a failed one is tried again at the next
    // `Save`.
    sStore->changed = !Files::Replace(sStore->file, sStore->values.Dump());
    if (sStore->changed) Log::Error("Could not write {}", sStore->file.string());
    return !sStore->changed;
}
