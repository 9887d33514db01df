#include "engine/ui/UiComponentKind.h"

#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/runtime/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eh {

UiComponentKind KindOf(const Component& component) {
    // Main thread only, like the rest of the UI; a handful of types ever appear.
    static std::vector<std::pair<const std::type_info*, UiComponentKind>> cache;
    const std::type_info* type = &typeid(component);
    for (const auto& [known, kind] : cache)
        if (known == type) return kind;
    UiComponentKind kind = UiComponentKind::Other;
    if (dynamic_cast<const Graphic*>(&component)) kind = UiComponentKind::Graphic;
    if (dynamic_cast<const RectTransform*>(&component)) kind = UiComponentKind::RectTransform;
    cache.emplace_back(type, kind);
    return kind;
}

const RectTransform* FindRectTransform(const Node& node) {
    for (const auto& c : node.Components())
        if (KindOf(*c) == UiComponentKind::RectTransform) return static_cast<const RectTransform*>(c.get());
    return nullptr;
}

Graphic* AsGraphic(Component& component) {
    return KindOf(component) == UiComponentKind::Graphic ? static_cast<Graphic*>(&component) : nullptr;
}

}  // namespace eh
