/*
 * Holds the GLSL text for three vertex and fragment pairs: lit meshes, their shadow depth pass and
 * camera-facing sprites. Shared pieces are macros of string literals that the compiler joins into
 * each source, so the mesh and shadow programs read the same instance layout and use the same
 * dissolve test, while meshes and sprites share the fog. Attribute locations and uniform names
 * form a contract with the code that fills them; a change here has to be matched there.
 */
#include "engine/render/Shaders.h"

namespace eh::shaders {

// Instance attributes shared by the mesh and shadow programs: locations 2-5 the model matrix, 6 the
// colour, 7 the glow (rgb) and dissolve (a).
#define EH_INSTANCE_INPUTS                      \
    "layout(location = 0) in vec3 aPosition;\n" \
    "layout(location = 1) in vec3 aNormal;\n"   \
    "layout(location = 2) in mat4 iModel;\n"    \
    "layout(location = 6) in vec4 iColor;\n"    \
    "layout(location = 7) in vec4 iGlow;\n"

// An ordered 4x4 threshold: fragments of a dissolving surface vanish in a fine, stable pattern.
#define EH_DITHER                                                                 \
    "bool Dissolved(float amount) {\n"                                            \
    "    if (amount <= 0.0) return false;\n"                                      \
    "    const float bayer[16] = float[16](0., 8., 2., 10., 12., 4., 14., 6.,\n"  \
    "                                      3., 11., 1., 9., 15., 7., 13., 5.);\n" \
    "    ivec2 p = ivec2(gl_FragCoord.xy) & 3;\n"                                 \
    "    return amount > (bayer[p.y * 4 + p.x] + 0.5) / 16.0;\n"                  \
    "}\n"

// Fog without branches (a software rasteriser pays for every side of a branch): linear between start
// and end, or exp(-(density * d)^power) with power 1 or 2.
#define EH_FOG                                                                                           \
    "uniform vec4 uFogColor;   // rgb, opacity (0: no fog)\n"                                            \
    "uniform vec4 uFogParams;  // exponential (0 or 1), density, start, end\n"                           \
    "uniform float uFogPower;\n"                                                                         \
    "vec3 ApplyFog(vec3 color, float distance) {\n"                                                      \
    "    float linear = clamp((uFogParams.w - distance) / max(uFogParams.w - uFogParams.z, 1e-4), 0.0, " \
    "1.0);\n"                                                                                            \
    "    float exponential = exp(-pow(uFogParams.y * distance, uFogPower));\n"                           \
    "    float visible = mix(linear, exponential, uFogParams.x);\n"                                      \
    "    return mix(color, uFogColor.rgb, (1.0 - visible) * uFogColor.a);\n"                             \
    "}\n"

// Moves positions and normals to world space and hands the lighting to the fragment stage. As an
// example of the cofactor step, a scale of (2, 1, 1) turns the normal (1, 1, 0) into (1, 2, 0),
// still perpendicular to the surface's stretched tangent (2, -1, 0). A mirroring model matrix has
// a negative determinant, which would turn the normal inwards, hence the sign test. The result is
// not unit length; the fragment shader normalises it after interpolation.
const char* const kMeshVertex =
    "#version 330 core\n" EH_INSTANCE_INPUTS
    "uniform mat4 uViewProjection;\n"
    "out vec3 vWorld;\n"
    "out vec3 vNormal;\n"
    "out vec3 vColor;\n"
    "out vec4 vGlow;\n"
    "void main() {\n"
    "    vec4 world = iModel * vec4(aPosition, 1.0);\n"
    "    mat3 m = mat3(iModel);\n"
    // The cofactor matrix is the inverse transpose up to its determinant: it keeps normals
    // perpendicular under non-uniform scale without an inverse per vertex.
    "    vec3 n = cross(m[1], m[2]) * aNormal.x + cross(m[2], m[0]) * aNormal.y + cross(m[0], m[1]) * "
    "aNormal.z;\n"
    "    vNormal = dot(m[0], cross(m[1], m[2])) < 0.0 ? -n : n;\n"
    "    vWorld = world.xyz;\n"
    "    vColor = iColor.rgb;\n"
    "    vGlow = iGlow;\n"
    "    gl_Position = uViewProjection * world;\n"
    "}\n";

// EH_SHADOWS must be defined as a number ahead of this text, because #if tests its value. The
// shadow lookup shifts the point 1.5 texels along the normal and takes 0.0015 off its depth, so
// that a surface does not shadow itself; points beside or beyond the map count as lit. uToSun must
// have unit length, and uPointLightCount must not exceed 8. A point light of range 10 at distance
// 5 has fade 0.5 and so gives a quarter of its colour to a surface facing it, and a fifth of that
// to one edge-on. Glow is added unlit, but fog still covers it.
const char* const kMeshFragment =
    "in vec3 vWorld;\n"
    "in vec3 vNormal;\n"
    "in vec3 vColor;\n"
    "in vec4 vGlow;\n"
    "out vec4 fragColor;\n"
    "uniform vec3 uToSun;\n"
    "uniform vec3 uSunColor;\n"
    "uniform float uShadowStrength;\n"
    "uniform vec3 uAmbientSky;\n"
    "uniform vec3 uAmbientEquator;\n"
    "uniform vec3 uAmbientGround;\n"
    "uniform vec3 uCameraPosition;\n"
    "uniform mat4 uLightViewProjection;\n"
    "uniform sampler2DShadow uShadowMap;\n"
    "uniform float uShadowTexel;     // one shadow texel in world units\n"
    "uniform int uPointLightCount;\n"
    "uniform vec4 uPointLights[8];   // xyz, range\n"
    "uniform vec3 uPointColors[8];\n" EH_FOG EH_DITHER
    // EH_SHADOWS is defined by the program variant: without shadows nothing is sampled at all.
    "float SunVisibility(vec3 normal, float facing) {\n"
    "#if EH_SHADOWS\n"
    "    if (facing <= 0.0) return 1.0;\n"
    "    vec4 p = uLightViewProjection * vec4(vWorld + normal * (uShadowTexel * 1.5), 1.0);\n"
    "    vec3 s = p.xyz / p.w * 0.5 + 0.5;\n"
    "    if (s.x <= 0.0 || s.x >= 1.0 || s.y <= 0.0 || s.y >= 1.0 || s.z >= 1.0) return 1.0;\n"
    // One tap: the depth texture's linear filter already blends the four nearest comparisons.
    "    return texture(uShadowMap, vec3(s.xy, s.z - 0.0015));\n"
    "#else\n"
    "    return 1.0;\n"
    "#endif\n"
    "}\n"
    "void main() {\n"
    "    if (Dissolved(vGlow.a)) discard;\n"
    "    vec3 n = normalize(vNormal);\n"
    "    if (!gl_FrontFacing) n = -n;\n"
    "    float facing = dot(n, uToSun);\n"
    "    float direct = max(facing, 0.0) * mix(1.0, SunVisibility(n, facing), uShadowStrength);\n"
    "    vec3 ambient = n.y >= 0.0 ? mix(uAmbientEquator, uAmbientSky, n.y)\n"
    "                              : mix(uAmbientEquator, uAmbientGround, -n.y);\n"
    "    vec3 point = vec3(0.0);\n"
    // A smooth fall-off to nothing at the range; a little light wraps round so that the ground
    // beside a torch is lit too.
    "    for (int i = 0; i < uPointLightCount; ++i) {\n"
    "        vec3 d = uPointLights[i].xyz - vWorld;\n"
    "        float distance = length(d);\n"
    "        float fade = clamp(1.0 - distance / uPointLights[i].w, 0.0, 1.0);\n"
    "        float facing = dot(n, d / max(distance, 1e-4));\n"
    "        point += uPointColors[i] * (fade * fade) * clamp(facing * 0.8 + 0.2, 0.0, 1.0);\n"
    "    }\n"
    "    vec3 color = vColor * (ambient + uSunColor * direct + point) + vGlow.rgb;\n"
    "    fragColor = vec4(ApplyFog(color, distance(vWorld, uCameraPosition)), 1.0);\n"
    "}\n";

// Places each vertex with the same model matrix as kMeshVertex, so shadows stay attached to their
// objects. uLightViewProjection must be the matrix that kMeshFragment receives, or its lookups
// would land elsewhere in the map. Only the dissolve amount is passed on.
const char* const kShadowVertex =
    "#version 330 core\n" EH_INSTANCE_INPUTS
    "uniform mat4 uLightViewProjection;\n"
    "out float vDissolve;\n"
    "void main() {\n"
    "    vDissolve = iGlow.a;\n"
    "    gl_Position = uLightViewProjection * (iModel * vec4(aPosition, 1.0));\n"
    "}\n";

// Has no colour output: a fragment that is not discarded just leaves its depth. A dissolving
// object's shadow thins out along with it. At an amount of 0.5 the thresholds (0 + 0.5) / 16 to (7
// + 0.5) / 16 lie below it, so 8 of every 16 pixels vanish; at 1.0 all of them do, since the
// highest threshold is 15.5 / 16.
const char* const kShadowFragment =
    "#version 330 core\n"
    "in float vDissolve;\n" EH_DITHER
    "void main() {\n"
    "    if (Dissolved(vDissolve)) discard;\n"
    "}\n";

// Rotates the corner in the sprite's own plane, scales it, then spreads it along the camera's
// right and up vectors so that the quad faces the viewer. Corners run from -0.5 to 0.5, which
// makes iPositionSize.w the full side length: size 2 puts the corner (0.5, 0.5) one unit right and
// one up. vCorner stays unrotated, so the shape turns with its quad. Adding 0.5 before the cast
// rounds the shape number to the nearest integer.
const char* const kSpriteVertex =
    "#version 330 core\n"
    "layout(location = 0) in vec2 aCorner;\n"
    "layout(location = 1) in vec4 iPositionSize;\n"
    "layout(location = 2) in vec4 iColor;\n"
    "layout(location = 3) in vec4 iRotationShape;\n"
    "uniform mat4 uViewProjection;\n"
    "uniform vec3 uCameraRight;\n"
    "uniform vec3 uCameraUp;\n"
    "out vec2 vCorner;\n"
    "out vec4 vColor;\n"
    "out vec3 vWorld;\n"
    "flat out int vShape;\n"
    "void main() {\n"
    "    float c = cos(iRotationShape.x), s = sin(iRotationShape.x);\n"
    "    vec2 r = vec2(aCorner.x * c - aCorner.y * s, aCorner.x * s + aCorner.y * c) * iPositionSize.w;\n"
    "    vec3 world = iPositionSize.xyz + uCameraRight * r.x + uCameraUp * r.y;\n"
    "    vCorner = aCorner;\n"
    "    vColor = iColor;\n"
    "    vWorld = world;\n"
    "    vShape = int(iRotationShape.y + 0.5);\n"
    "    gl_Position = uViewProjection * vec4(world, 1.0);\n"
    "}\n";

// Draws the shape by formula, without a texture. r is 0 at the centre and 1 at the middle of each
// side, so the round shapes end inside the quad; a soft dot at r = 0.5 covers 0.5^1.5, about 0.35.
// Any shape number other than 0, 1 or 2 gives the spark. Fog changes the colour but not the alpha:
// with linear fog from 10 to 30 at full opacity, a sprite at distance 20 is half fog colour.
const char* const kSpriteFragment =
    "#version 330 core\n"
    "in vec2 vCorner;\n"
    "in vec4 vColor;\n"
    "in vec3 vWorld;\n"
    "flat in int vShape;\n"
    "out vec4 fragColor;\n"
    "uniform vec3 uCameraPosition;\n" EH_FOG
    "float Coverage(vec2 p) {\n"
    "    float r = length(p) * 2.0;\n"
    "    if (vShape == 0) return pow(max(1.0 - r, 0.0), 1.5);\n"    // soft dot
    "    if (vShape == 1) return 1.0 - smoothstep(0.9, 1.0, r);\n"  // disc
    "    if (vShape == 2) return 1.0;\n"                            // square
    "    float bars = max(1.0 - smoothstep(0.0, 0.12, abs(p.x)), 1.0 - smoothstep(0.0, 0.12, abs(p.y)));\n"
    "    return max(bars * max(1.0 - r, 0.0), pow(max(1.0 - r, 0.0), 3.0));\n"  // spark
    "}\n"
    "void main() {\n"
    "    float a = vColor.a * Coverage(vCorner);\n"
    "    if (a <= 0.003) discard;\n"
    "    fragColor = vec4(ApplyFog(vColor.rgb, distance(vWorld, uCameraPosition)), a);\n"
    "}\n";

#undef EH_INSTANCE_INPUTS
#undef EH_DITHER
#undef EH_FOG

}  // namespace eh::shaders
