#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/FrameContext.h"
#include "engine/render/LightingSettings.h"
#include "engine/render/ShaderProgram.h"

namespace eh {

class Scene;
class Camera;
class InstancedMesh;
class ShadowMap;
class SpriteBatchRenderer;
struct PointLightSet;

// Draws a scene with OpenGL 3.3 into the current framebuffer: the sun's shadow map, the solid
// primitives instanced by mesh (one draw per mesh kind and pass), the sprites blended on top, then
// the overlays (the UI). Needs a current GL context for its whole life.
class Renderer {
public:
    using Overlay = std::function<void(const FrameContext&)>;

    // A larger shadow map gives sharper shadows at a cost in fill rate (the software rasteriser feels it).
    explicit Renderer(int shadowMapSize = 2048);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Renders `scene` in its Render phase every frame until the renderer goes (or Detach).
    void Attach(Scene& scene);
    void Detach();

    void SetViewport(int width, int height);
    void Render(const Scene& scene, float deltaTime);

    // Overlays run in the order added, after the 3D scene, with depth testing off and alpha blending on.
    int AddOverlay(Overlay overlay);
    void RemoveOverlay(int id);

    // Writes what has been drawn this frame (call before the swap) to a PNG.
    bool SaveScreenshot(const std::string& path) const;

    const DrawList& LastDrawList() const { return drawList_; }
    int LastDrawCalls() const { return drawCalls_; }

    bool shadowsEnabled = true;
    float shadowDistance = 40.0f;  // how far from the camera shadows are drawn
    float shadowReach = 40.0f;     // how far beyond the view (towards the sun) casters are looked for

private:
    FrameContext MakeFrameContext(const Camera* camera, float deltaTime) const;
    void FitShadows(const Camera& camera, const FrameContext& frame, const LightingSettings& lighting);
    void RenderShadows();
    void RenderMeshes(const Scene& scene, const FrameContext& frame, const LightingSettings& lighting);
    void SetPointLights(const ShaderProgram& program, const PointLightSet& lights) const;
    void RenderSprites(const FrameContext& frame, const LightingSettings& lighting);
    void RunOverlays(const FrameContext& frame);
    void SetFog(const ShaderProgram& program, const LightingSettings& lighting, bool towardsBlack) const;

    int width_ = 1280, height_ = 720;
    DrawList drawList_;
    std::vector<std::unique_ptr<InstancedMesh>> meshes_;
    std::unique_ptr<ShadowMap> shadowMap_;
    std::unique_ptr<SpriteBatchRenderer> sprites_;
    ShaderProgram meshProgram_, shadowedMeshProgram_, shadowProgram_, spriteProgram_;
    glm::mat4 lightViewProjection_{1.0f};
    float shadowTexel_ = 0.0f;
    bool shadowsDrawn_ = false;
    int drawCalls_ = 0;
    std::vector<std::pair<int, Overlay>> overlays_;
    int nextOverlayId_ = 1;
    Scene* attached_ = nullptr;
    int systemId_ = 0;
};

}  // namespace eh
