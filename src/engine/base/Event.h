// A multicast notice that holds its subscribers weakly. While it is raised, subscribers may come, go or die,
// and the event itself may be destroyed; one that comes is first called by the next raise.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Ref.h"

using Action = std::function<void()>;

template <class... Args>
class Event {
public:
    // The subscription ends with `owner`.
    void Subscribe(Ref<const Tracked> owner, std::function<void(Args...)> handler) {
        std::erase_if(mSubscriptions, [](const auto& entry) { return !entry->owner; });
        mSubscriptions.push_back(std::make_shared<Subscription>(Subscription{owner, std::move(handler)}));
    }

    template <class Owner, class Base, class... Params>
    void Subscribe(Owner* owner, void (Base::*method)(Params...)) {
        Subscribe(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    // Ends every subscription of `owner`.
    void Unsubscribe(const Tracked* owner) {
        for (const auto& entry : mSubscriptions)
            if (entry->owner == owner) entry->owner = nullptr;
    }

    void Clear() {
        for (const auto& entry : mSubscriptions) entry->owner = nullptr;
    }

    void Raise(Args... args) const {
        const auto subscriptions = mSubscriptions;
        for (const auto& entry : subscriptions)
            if (entry->owner) entry->handler(args...);
    }

private:
    struct Subscription {
        Ref<const Tracked> owner;
        std::function<void(Args...)> handler;
    };

    std::vector<std::shared_ptr<Subscription>> mSubscriptions;
};
