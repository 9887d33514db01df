#pragma once

namespace eh::shaders {

// GLSL 3.30 core sources of the renderer's programs.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;  // without its #version line: the renderer adds the variant
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kSpriteVertex;
extern const char* const kSpriteFragment;

}  // namespace eh::shaders
