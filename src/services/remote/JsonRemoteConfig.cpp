/*
 * Keeps three sets of values: defaults, fetched and active. Fetch replaces the second, Activate
 * copies it to the third, and GetValue looks in the active set before the defaults. A web response
 * is polled in HandleInput while a local file is read at once, but both end in Finish, which
 * queues the caller's answer.
 */
#include "services/remote/JsonRemoteConfig.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/platform/Http.h"
#include "engine/platform/Platform.h"
#include "services/Answers.h"
#include "services/Settings.h"

namespace {

// The local file, answered as a server would.
HttpResponse ReadLocalFile() {
    const std::filesystem::path file = GetPlatform().dataFolder / "remote_config.json";
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return {.done = true, .body = "{}"};
    // When the size cannot be had, file_size gives the largest number there is, so the file counts
    // as too large.
    const bool fits = std::filesystem::file_size(file, error) <= JsonRemoteConfig::MaxBytes;
    if (const auto text = fits ? Files::Read(file) : std::nullopt) return {.done = true, .body = *text};
    return {.done = true, .error = file.string() + " is too large or cannot be read"};
}

// A list or an object is handed on as its JSON text.
std::string TextOf(const Json& value) { return value.IsString() ? value.AsString() : value.Dump(); }

}  // namespace

void JsonRemoteConfig::CheckDependencies(std::function<void(DependencyStatus)> answer) {
    Answers::Post([answer] { answer(DependencyStatus::Available); });
}

void JsonRemoteConfig::SetDefaults(const Json& defaults, Action done) {
    mDefaults = defaults;
    Answers::Post(std::move(done));
}

void JsonRemoteConfig::Fetch(std::function<void(const FetchResult&)> answer) {
    // There is room for one answer, so fetch again only after the last one has come.
    mAnswer = std::move(answer);
    const std::string& url = Settings::Get().remoteConfigUrl;
    if (url.empty())
        Finish(ReadLocalFile());
    else
        mResponse = GetPlatform().http.Get({.url = url, .maxBytes = MaxBytes, .timeoutSeconds = TimeoutSeconds});
}

void JsonRemoteConfig::HandleInput() {
    // Emptied before Finish, so a response is handled once; the exchanged pointer keeps it alive
    // until Finish returns.
    if (mResponse && mResponse->done) Finish(*std::exchange(mResponse, nullptr));
}

void JsonRemoteConfig::Finish(const HttpResponse& response) {
    FetchResult result;
    std::optional<Json> values = response.Succeeded() ? Json::TryParse(response.body) : std::nullopt;
    if (values && values->IsObject()) {
        // Replaces the whole set, so a key that the new answer lacks is gone after the next
        // Activate. A failed fetch leaves the former set in place.
        mFetched = std::move(*values);
    } else {
        Log::Warning("Could not fetch the remote configuration: {}",
                     response.Succeeded() ? "the answer is no JSON object" : response.error);
        result = {FetchResult::Status::Failure, FetchResult::Reason::Error};
    }
    Answers::Post([answer = std::move(mAnswer), result] { answer(result); });
}

void JsonRemoteConfig::Activate(Action done) {
    // Copied rather than moved, so activating twice without a new fetch changes nothing.
    mActive = mFetched;
    Answers::Post(std::move(done));
}

ConfigValue JsonRemoteConfig::GetValue(std::string_view key) const {
    // A null counts as absent: with 3 as the default and null fetched, the answer is the text 3
    // from Default.
    if (const Json& value = mActive[key]; !value.IsNull()) return {TextOf(value), ConfigValue::Source::Remote};
    if (const Json& value = mDefaults[key]; !value.IsNull()) return {TextOf(value), ConfigValue::Source::Default};
    return {};
}
