#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace eh {

class Component;

// Which list a component position belongs to (a component keeps one position per list).
enum class ComponentListKind : std::uint8_t { Update, LateUpdate, FixedUpdate, PendingStart, Count };

// A component's position in each list; -1 where it is not on the list.
using ComponentListPositions = std::array<std::int32_t, static_cast<std::size_t>(ComponentListKind::Count)>;
constexpr ComponentListPositions OnNoList() {
    ComponentListPositions positions{};
    positions.fill(-1);
    return positions;
}

// An ordered list of components that the frame loop walks. Removing leaves a hole that the next
// Compact closes, so components may come and go while a walk is under way: a walk that takes the
// size first sees neither the removed nor the newly added. Each component remembers its position
// in the list, so removal costs nothing.
class ComponentList {
public:
    explicit ComponentList(ComponentListKind kind) : kind_(kind) {}

    void Add(Component* c);
    void Remove(Component* c);
    // Closes the holes; never during a walk.
    void Compact();

    std::size_t Size() const { return items_.size(); }  // holes included
    Component* At(std::size_t i) const { return items_[i]; }
    std::size_t Count() const { return items_.size() - holes_; }

private:
    std::int32_t& PositionOf(Component* c) const;  // the component's own record of it

    ComponentListKind kind_;
    std::vector<Component*> items_;
    std::size_t holes_ = 0;
};

}  // namespace eh
