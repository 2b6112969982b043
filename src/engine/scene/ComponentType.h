// What the engine knows of a component class: its name in templates, how to make one, and which per-frame
// callbacks it overrides. Put `REGISTER_COMPONENT(Name);` in the source file of each class that templates name.
#pragma once

#include <concepts>
#include <memory>
#include <string_view>

#include "engine/base/Names.h"

class Component;

struct ComponentType {
    // Null for an unknown name.
    static const ComponentType* Find(std::string_view name);
    static bool Register(const ComponentType& type);

    std::string_view name;
    std::unique_ptr<Component> (*create)();
    bool hasFixedUpdate, hasUpdate, hasAnimate, hasLateUpdate;
};

namespace Detail {
// A callback that the class does not override is still a member of Component.
template <class Callback>
constexpr bool Overrides(Callback) {
    return !std::same_as<Callback, void (Component::*)()>;
}
}  // namespace Detail

template <class T>
inline constexpr ComponentType ComponentTypeOf{
    TypeName<T>(),
    []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
    Detail::Overrides(&T::FixedUpdate),
    Detail::Overrides(&T::Update),
    Detail::Overrides(&T::Animate),
    Detail::Overrides(&T::LateUpdate),
};

#define REGISTER_COMPONENT(T) \
    [[maybe_unused]] static const bool T##IsRegistered = ComponentType::Register(ComponentTypeOf<T>)
