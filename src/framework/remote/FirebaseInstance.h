// The shared start of the cloud services, for which remote configuration and analytics both wait.
#pragma once

#include "engine/base/Event.h"

inline namespace Corvane {

struct FirebaseInstance {
    static bool HasInstance();
    // Runs `callback` once the services are ready, unless its owner is gone by then. After a failed start it
    // goes on waiting for a later one.
    static void ChecAndTryInit(Ref<const Tracked> owner, Action callback);
};

}  // namespace Corvane
