#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/DrawList.h"

namespace eh {

// Draws camera-facing sprite quads, instanced, from a reused buffer. Needs a current GL context.
class SpriteBatchRenderer {
public:
    SpriteBatchRenderer();
    ~SpriteBatchRenderer();
    SpriteBatchRenderer(const SpriteBatchRenderer&) = delete;
    SpriteBatchRenderer& operator=(const SpriteBatchRenderer&) = delete;

    void Draw(const std::vector<SpriteInstance>& sprites);

private:
    unsigned vao_ = 0, cornerBuffer_ = 0, instanceBuffer_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace eh
