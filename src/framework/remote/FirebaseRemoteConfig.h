// The remote-configuration client: it fetches at the start and on resuming, at most twice a day, and applies
// the framework's own keys. Values are applied only once the save has loaded, since they change its records.
#pragma once

#include <optional>

#include "engine/base/Json.h"
#include "engine/scene/Component.h"
#include "framework/remote/RemoteConfigDataHelper.h"

struct FetchResult;

inline namespace Corvane {

class FirebaseRemoteConfig : public Component {
public:
    static constexpr double LoadSuccessCooldownTime = 43200;

    void Start() override;
    void OnApplicationPause(bool isPaused) override;

    // Whether a fetch began.
    bool FetchDataAsync();
    // Nothing unless the server sent the key.
    static std::optional<RemoteConfigDataHelper> GetValue(std::string_view key);
    // Calls `use` when the server sent the key. If it throws, the value is logged and skipped.
    static void Apply(std::string_view key, const std::function<void(const RemoteConfigDataHelper&)>& use);

protected:
    // An override adds its keys to the object, then calls this.
    virtual void SetupDefaultConfig(Json& defaults);
    virtual void UpdateGameParams();

    bool mInited = false;
    bool mIsLoading = false;
    bool mLoadSuccess = false;

private:
    void Init();
    void FetchComplete(const FetchResult& result);
    void OnActivated();
    void BoundNextFetch(double now);
    Routine CRUpdateOnceSaveIsLoaded();

    // The time that the cooldown counts from, as `Utility::GetCurrentTimeSecond` gives it.
    double mLastLoadTime = -999999999;
};

}  // namespace Corvane
