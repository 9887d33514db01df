#pragma once

#include <cstdint>
#include <type_traits>

namespace eh {

class Component;

// The per-frame hooks the frame loop calls only on components that have them.
enum ComponentHook : std::uint8_t {
    kUpdateHook = 1,
    kLateUpdateHook = 2,
    kFixedUpdateHook = 4,
    kTransformChangedHook = 8,
};

namespace detail {
// True only when `&T::Update` (and so on) provably names Component's own empty hook: neither T nor
// a class between them overrides it. Whatever the test cannot see through (an overloaded or
// inaccessible name) counts as overridden, so a component is never skipped by mistake; at worst an
// empty hook gets called.
template <class T>
constexpr bool kInheritsUpdate = requires {
    requires std::is_same_v<decltype(&T::Update), void (Component::*)()>;
};
template <class T>
constexpr bool kInheritsLateUpdate = requires {
    requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>;
};
template <class T>
constexpr bool kInheritsFixedUpdate = requires {
    requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>;
};
template <class T>
constexpr bool kInheritsTransformChanged = requires {
    requires std::is_same_v<decltype(&T::OnTransformChanged), void (Component::*)()>;
};
}  // namespace detail

// The hooks a component type overrides, found when Node::AddComponent<T> creates it. Nothing to
// declare and nothing to keep in step: overriding the virtual is what puts a component on a list.
template <class T>
constexpr std::uint8_t HooksOf() {
    std::uint8_t hooks = 0;
    if constexpr (!detail::kInheritsUpdate<T>) hooks |= kUpdateHook;
    if constexpr (!detail::kInheritsLateUpdate<T>) hooks |= kLateUpdateHook;
    if constexpr (!detail::kInheritsFixedUpdate<T>) hooks |= kFixedUpdateHook;
    if constexpr (!detail::kInheritsTransformChanged<T>) hooks |= kTransformChangedHook;
    return hooks;
}

}  // namespace eh
