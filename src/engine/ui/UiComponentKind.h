#pragma once

#include <cstdint>

namespace eh {

class Component;
class Graphic;
class Node;
class RectTransform;

// What a component is to the UI walk. Answered from a small cache by dynamic type, because the walk
// asks for every component of every widget every frame and dynamic_cast compares type names.
enum class UiComponentKind : std::uint8_t { Other, Graphic, RectTransform };

UiComponentKind KindOf(const Component& component);
// The node's live RectTransform, or nullptr.
const RectTransform* FindRectTransform(const Node& node);
// The component as a graphic when it is one (enabled or not), else nullptr.
Graphic* AsGraphic(Component& component);

}  // namespace eh
