#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace eh {

// Colours at fractions 0..1, blended linearly between keys and held beyond the ends.
struct ColorGradient {
    struct Key {
        float time = 0.0f;
        glm::vec4 color{1.0f};
    };
    std::vector<Key> keys;  // in ascending time

    glm::vec4 Evaluate(float t) const {
        if (keys.empty()) return glm::vec4(1.0f);
        if (t <= keys.front().time) return keys.front().color;
        for (std::size_t i = 1; i < keys.size(); ++i) {
            if (t > keys[i].time) continue;
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            const float span = b.time - a.time;
            return span > 0.0f ? glm::mix(a.color, b.color, (t - a.time) / span) : b.color;
        }
        return keys.back().color;
    }
};

}  // namespace eh
