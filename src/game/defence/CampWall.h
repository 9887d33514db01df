#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/runtime/Component.h"

namespace eh {

class LocationZones;

// The camp's wall as it stands in the world: its sections and towers rise with the hub zone each
// stands on, and stay hidden (no target, no obstacle) while that zone is locked.
class CampWall : public Component {
public:
    struct Piece {
        Node* node = nullptr;
        glm::vec3 inside{0.0f};  // a point of the hub zone the piece belongs to
    };
    std::vector<Piece> pieces;
    LocationZones* location = nullptr;

    void ShowWithZones();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace eh
