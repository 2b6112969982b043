// A fighter's hub between its data-driven ultimate and the bullets and effects that it spawns. A freshly spawned
// object takes a slot, and its spawner raises the slot at once to hand it its configuration.
#pragma once

#include <functional>
#include <memory>

#include "engine/base/Ref.h"

struct UltimateCheckMoveModeBird;
struct UltimateCheckNameAnim;
struct UltimateCheckSpamEffect;
struct UltimateCheckStateManager;

// Holds one handler: the last one set, for as long as its holder lives.
template <class... Args>
class OwnerEventSlot {
public:
    void Set(Ref<const Tracked> holder, std::function<void(Args...)> handler) {
        mHolder = holder;
        mHandler = std::move(handler);
    }

    template <class Holder, class Base, class... Params>
    void Set(Holder* holder, void (Base::*method)(Params...)) {
        Set(holder, [holder, method](Args... args) { (holder->*method)(args...); });
    }

    bool IsSet() const { return bool(mHolder); }

    void Raise(Args... args) const {
        // A copy, since the handler may set this slot anew.
        if (const auto handler = mHandler; IsSet()) handler(args...);
    }

private:
    Ref<const Tracked> mHolder;
    std::function<void(Args...)> mHandler;
};

class UltimateCheckOwnerEvent {
public:
    // To the newest hit effect, bullet, bobbing part or piece of debris.
    OwnerEventSlot<const UltimateCheckNameAnim&> eventUpdateNameAnim;
    OwnerEventSlot<std::shared_ptr<UltimateCheckStateManager>> eventCheckTheStateBullet;
    OwnerEventSlot<bool> eventBulletCheckHitEnemy;
    OwnerEventSlot<UltimateCheckMoveModeBird&> eventSetValueBirdMove;
    OwnerEventSlot<const UltimateCheckSpamEffect&> eventSpamEffect;

    // From a bullet to the controller.
    OwnerEventSlot<> eventCheckHitEnemy;
    OwnerEventSlot<> eventHideCharacter;
    OwnerEventSlot<> eventReloadStateIdle;
    // Outlives the controller that sets it, so its holder is the fighter.
    OwnerEventSlot<bool> eventCheckStayHold;
};
