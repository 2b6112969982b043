/*
 * Collects callbacks until a dependency check succeeds, then runs them and lets later callers run
 * theirs at once. A failed check keeps them subscribed, and the next call to ChecAndTryInit starts
 * another.
 */
#include "framework/remote/FirebaseInstance.h"

#include "engine/base/Log.h"
#include "engine/base/RunLocal.h"
#include "services/Services.h"
#include "services/remote/RemoteConfigService.h"

namespace {

struct StartUp {
    bool hasInstance = false;
    bool isInitializing = false;
    Event<> EventOnInitSuccess;
};

RunLocal<StartUp> sStartUp;

void OnDependenciesChecked(DependencyStatus status) {
    sStartUp->isInitializing = false;
    if (status != DependencyStatus::Available)
        return Log::Error("Could not start the cloud services: their dependencies are {}", EnumName(status));
    sStartUp->hasInstance = true;
    // The event is emptied before it is raised, so no callback stays behind to run twice.
    std::exchange(sStartUp->EventOnInitSuccess, {}).Raise();
}

}  // namespace

bool FirebaseInstance::HasInstance() { return sStartUp->hasInstance; }

void FirebaseInstance::ChecAndTryInit(Ref<const Tracked> owner, Action callback) {
    if (HasInstance()) return callback();
    // Subscribed before the check starts, so that even an immediate answer finds it.
    sStartUp->EventOnInitSuccess.Subscribe(owner, std::move(callback));
    if (!std::exchange(sStartUp->isInitializing, true))
        Services::Get().remoteConfig->CheckDependencies(OnDependenciesChecked);
}
