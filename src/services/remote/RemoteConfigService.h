// The service that holds the tuning values. Fetched values take effect only when they are activated.
#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Json.h"
#include "engine/platform/Clock.h"

enum class DependencyStatus { Available, Unavailable };

struct FetchResult {
    enum class Status { Success, Failure, Pending };
    enum class Reason { Invalid, Throttled, Error };

    Status status = Status::Success;
    // Of a failure.
    Reason reason = Reason::Invalid;
    Clock::Instant throttledUntil;
};

struct ConfigValue {
    // A key that nobody knows is Static, with an empty text.
    enum class Source { Static, Default, Remote };

    std::string text;
    Source source = Source::Static;
};

class RemoteConfigService {
public:
    virtual ~RemoteConfigService() = default;

    // Whether the platform has what this service and the analytics service need.
    virtual void CheckDependencies(std::function<void(DependencyStatus)> answer) = 0;
    // An object of key to value.
    virtual void SetDefaults(const Json& defaults, Action done) = 0;
    virtual void Fetch(std::function<void(const FetchResult&)> answer) = 0;
    virtual void Activate(Action done) = 0;
    virtual ConfigValue GetValue(std::string_view key) const = 0;
};
