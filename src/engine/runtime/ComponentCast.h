#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "engine/runtime/Component.h"

namespace eh {

// dynamic_cast<T*> from a component, remembered per concrete type: for one concrete type the cast
// always lands at the same offset (or always fails), so after the first look a search through
// thousands of components costs a table look-up each instead of a walk of the class graph.
template <class T>
T* ComponentCast(Component* component) {
    if (!component) return nullptr;
    struct Entry {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
        bool casts = false;
    };
    constexpr std::size_t kEntries = 64;
    thread_local Entry entries[kEntries];
    const std::type_info* type = &typeid(*component);
    Entry& entry = entries[(reinterpret_cast<std::uintptr_t>(type) >> 4) % kEntries];
    if (entry.type != type) {
        T* cast = dynamic_cast<T*>(component);
        entry.type = type;
        entry.casts = cast != nullptr;
        entry.offset =
            cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(component) : 0;
        return cast;
    }
    return entry.casts ? reinterpret_cast<T*>(reinterpret_cast<char*>(component) + entry.offset) : nullptr;
}

}  // namespace eh
