// The embedded remote configuration: a JSON object of key to value, from the address in the settings, else from
// remote_config.json in the data folder. With neither, a fetch succeeds with no values.
#pragma once

#include "engine/scene/World.h"
#include "services/remote/RemoteConfigService.h"

struct HttpResponse;

class JsonRemoteConfig final : public RemoteConfigService, public System {
public:
    static constexpr size_t MaxBytes = 1 << 20;
    static constexpr float TimeoutSeconds = 20;

    void CheckDependencies(std::function<void(DependencyStatus)> answer) override;
    void SetDefaults(const Json& defaults, Action done) override;
    void Fetch(std::function<void(const FetchResult&)> answer) override;
    void Activate(Action done) override;
    ConfigValue GetValue(std::string_view key) const override;

    void HandleInput() override;

private:
    void Finish(const HttpResponse& response);

    Json mDefaults, mFetched, mActive;
    std::shared_ptr<const HttpResponse> mResponse;
    std::function<void(const FetchResult&)> mAnswer;
};
