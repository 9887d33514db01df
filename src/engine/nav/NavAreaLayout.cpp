/*
 * Colours rectangles greedily in list order and later maps a colour and a point back to a
 * rectangle. The constructor does the colouring once, and Find relies on its guarantee that areas
 * near each other differ in colour. Both vectors share the area index.
 */
#include "engine/nav/NavAreaLayout.h"

#include <bitset>
#include <stdexcept>
#include <string>

namespace eh {

namespace {

// Areas closer than this share no colour.
constexpr float kColourSeparation = 1.0f;

bool Near(const NavArea& a, const NavArea& b, float margin) {
    return a.min.x <= b.max.x + margin && b.min.x <= a.max.x + margin && a.min.y <= b.max.y + margin &&
           b.min.y <= a.max.y + margin;
}

bool Contains(const NavArea& a, const glm::vec2& p, float tolerance) {
    return p.x >= a.min.x - tolerance && p.x <= a.max.x + tolerance && p.y >= a.min.y - tolerance &&
           p.y <= a.max.y + tolerance;
}

}  // namespace

NavAreaLayout::NavAreaLayout(std::vector<NavArea> areas) : areas_(std::move(areas)) {
    colours_.resize(areas_.size());
    for (std::size_t i = 0; i < areas_.size(); ++i) {
        const NavArea& a = areas_[i];
        // Written as a negation so that NaN bounds are rejected too.
        if (!(a.max.x > a.min.x && a.max.y > a.min.y))
            throw std::invalid_argument("navigation area " + std::to_string(a.id) + " is empty");
        std::bitset<kMaxColours + 1> taken;
        for (std::size_t j = 0; j < i; ++j)
            if (Near(a, areas_[j], kColourSeparation)) taken.set(colours_[j]);
        // The lowest free colour wins: three areas near each other get 1, 2 and 3, and a fourth
        // near just the third gets 1 again.
        int colour = 1;
        while (colour <= kMaxColours && taken.test(colour))
            ++colour;
        if (colour > kMaxColours)
            throw std::invalid_argument("navigation area " + std::to_string(a.id) + ": more than " +
                                        std::to_string(kMaxColours) + " areas meet there");
        colours_[i] = static_cast<std::uint8_t>(colour);
    }
}

// Areas of one colour lie more than kColourSeparation apart on some axis, so a tolerance of up to
// half of that cannot match two of them.
int NavAreaLayout::Find(const glm::vec2& centre, std::uint8_t colour, float tolerance) const {
    // Later areas were marked over earlier ones.
    for (int i = Count() - 1; i >= 0; --i)
        if (colours_[i] == colour && Contains(areas_[i], centre, tolerance)) return i;
    return -1;
}

}  // namespace eh
