/*
 * Draws one frame at a time: it picks the lighting and camera, fits the sun's shadow view, builds
 * the culled draw list, uploads the instances, then runs the shadow, mesh, sprite and overlay
 * passes. The passes communicate through members set earlier in the frame: drawList_,
 * lightViewProjection_, shadowTexel_ and shadowsDrawn_, so their order matters. The mesh vector
 * and the draw list's batches share one index, the mesh kind. GL state is global, so the passes
 * set what they depend on and undo much of what they change.
 */
#include "engine/render/Renderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/InstancedMesh.h"
#include "engine/render/PointLight.h"
#include "engine/render/PrimitiveMeshes.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Shaders.h"
#include "engine/render/ShadowFit.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/SpriteBatchRenderer.h"
#include "engine/runtime/Node.h"
#include "engine/runtime/Scene.h"

namespace eh {

namespace {
constexpr int kShadowTextureUnit = 0;

// GLSL wants #version ahead of everything but comments and blanks, so the switch goes between it
// and the shared body, which must not carry a #version of its own.
std::string MeshFragmentSource(bool shadows) {
    return std::string("#version 330 core\n#define EH_SHADOWS ") + (shadows ? "1" : "0") + "\n" +
           shaders::kMeshFragment;
}

// Writes to the program in use, so Use() must come first; the same holds for the other uniform
// helpers here. glm stores matrices column by column, hence no transpose.
void SetMatrix(const ShaderProgram& p, const char* name, const glm::mat4& m) {
    glUniformMatrix4fv(p.Uniform(name), 1, GL_FALSE, glm::value_ptr(m));
}
void SetVec3(const ShaderProgram& p, const char* name, const glm::vec3& v) {
    glUniform3fv(p.Uniform(name), 1, glm::value_ptr(v));
}
}  // namespace

Renderer::Renderer(int shadowMapSize)
    : meshProgram_(shaders::kMeshVertex, MeshFragmentSource(false).c_str(), "mesh"),
      shadowedMeshProgram_(shaders::kMeshVertex, MeshFragmentSource(true).c_str(), "shadowed mesh"),
      shadowProgram_(shaders::kShadowVertex, shaders::kShadowFragment, "shadow"),
      spriteProgram_(shaders::kSpriteVertex, shaders::kSpriteFragment, "sprite") {
    meshes_.reserve(kMeshKindCount);
    // A mesh's position in the vector is its kind, so they must be added in this order.
    for (int kind = 0; kind < kMeshKindCount; ++kind)
        meshes_.push_back(std::make_unique<InstancedMesh>(BuildMeshKind(kind)));
    // Sizes outside 256 to 4096 are pulled in: 8192 becomes 4096.
    shadowMap_ = std::make_unique<ShadowMap>(std::clamp(shadowMapSize, 256, 4096));
    sprites_ = std::make_unique<SpriteBatchRenderer>();
    drawList_.Clear();
}

// The scene's system captures `this`, so it must be removed before the renderer goes.
Renderer::~Renderer() {
    Detach();
}

// Detaching first keeps the renderer in one scene at most, and drawn once a frame even if the same
// scene is attached twice. Only a raw pointer is kept, so the scene must outlive the attachment.
void Renderer::Attach(Scene& scene) {
    Detach();
    attached_ = &scene;
    systemId_ = scene.AddSystem(Scene::Phase::Render, [this](float dt) { Render(*attached_, dt); });
}

void Renderer::Detach() {
    if (!attached_) return;
    attached_->RemoveSystem(systemId_);
    attached_ = nullptr;
}

// At least 1 pixel each way: the height divides the aspect ratio, and a minimised window can
// report 0.
void Renderer::SetViewport(int width, int height) {
    width_ = width > 0 ? width : 1;
    height_ = height > 0 ? height : 1;
}

// Ids count up and are not reused, so an old id cannot remove a newer overlay.
int Renderer::AddOverlay(Overlay overlay) {
    overlays_.emplace_back(nextOverlayId_, std::move(overlay));
    return nextOverlayId_++;
}

void Renderer::RemoveOverlay(int id) {
    std::erase_if(overlays_, [id](const auto& entry) { return entry.first == id; });
}

// Works without a camera too: the frame is cleared to the sky colour and the overlays still run,
// but no meshes or sprites are drawn.
void Renderer::Render(const Scene& scene, float deltaTime) {
    const SceneLighting* sceneLighting = SceneLighting::Find(scene);
    const LightingSettings lighting = sceneLighting ? sceneLighting->settings : LightingSettings{};
    const Camera* camera = Camera::Main(scene);
    const FrameContext frame = MakeFrameContext(camera, deltaTime);

    // Reset every frame; shadowsDrawn_ turns true only if the shadow pass really runs.
    drawCalls_ = 0;
    shadowsDrawn_ = false;
    const bool shadows =
        camera && shadowsEnabled && lighting.sunIntensity > 0.0f && lighting.shadowStrength > 0.0f;
    // Has to come before the culling, whose shadow frustum is taken from the lightViewProjection_
    // set here. With shadows off that matrix is left from an earlier fit or is the identity, so
    // culling.shadows goes along to tell.
    if (shadows) FitShadows(*camera, frame, lighting);
    FrameCulling culling;
    culling.view = Frustum::FromViewProjection(frame.viewProjection);
    culling.shadow = Frustum::FromViewProjection(lightViewProjection_);
    culling.shadows = shadows;
    DrawListBuilder::Build(scene, drawList_, camera ? &culling : nullptr);
    // One upload serves both the shadow and the mesh pass, so it precedes them.
    for (std::size_t kind = 0; kind < meshes_.size(); ++kind)
        meshes_[kind]->Upload(drawList_.batches[kind]);

    if (shadows && drawList_.HasCasters()) RenderShadows();

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    glClearColor(lighting.skyColor.r, lighting.skyColor.g, lighting.skyColor.b, 1.0f);
    // glClear leaves the depth buffer alone while depth writes are masked off.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (camera) {
        RenderMeshes(scene, frame, lighting);
        RenderSprites(frame, lighting);
    }
    RunOverlays(frame);
}

FrameContext Renderer::MakeFrameContext(const Camera* camera, float deltaTime) const {
    FrameContext frame;
    frame.width = width_;
    frame.height = height_;
    frame.deltaTime = deltaTime;
    frame.camera = camera;
    // Without a camera only the size, the time step and the null camera are filled in.
    if (!camera) return frame;
    frame.view = camera->ViewMatrix();
    frame.projection = camera->ProjectionMatrix(static_cast<float>(width_) / static_cast<float>(height_));
    frame.viewProjection = frame.projection * frame.view;
    frame.cameraPosition = camera->GetNode().Position();
    return frame;
}

// Fits the light's view to the near part of the camera's view, so the shadow map's texels are not
// spent on distances where no shadows are drawn.
void Renderer::FitShadows(const Camera& camera, const FrameContext& frame, const LightingSettings& lighting) {
    Camera shadowRange;  // the same lens, cut off where shadows end
    shadowRange.fieldOfView = camera.fieldOfView;
    shadowRange.fieldOfViewOnShorterSide = camera.fieldOfViewOnShorterSide;
    shadowRange.orthographic = camera.orthographic;
    shadowRange.orthographicSize = camera.orthographicSize;
    shadowRange.nearClipPlane = camera.nearClipPlane;
    // With a near plane of 0.3 and a far plane of 100, a shadowDistance of 40 stays 40, 500
    // becomes 100 and 0 becomes 1.3. The far plane must be at least 1 beyond the near one, as
    // std::clamp needs ordered bounds.
    shadowRange.farClipPlane = std::clamp(shadowDistance, camera.nearClipPlane + 1.0f, camera.farClipPlane);
    const glm::mat4 projection =
        shadowRange.ProjectionMatrix(static_cast<float>(width_) / static_cast<float>(height_));
    const ShadowCamera light =
        FitShadowCamera(projection * frame.view, lighting.sunDirection, shadowReach, shadowMap_->Size());
    lightViewProjection_ = light.viewProjection;
    shadowTexel_ = light.texelWorldSize;
}

void Renderer::RenderShadows() {
    shadowMap_->Begin();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);  // thin and open shapes still cast
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depth away from the light, more on slopes, so that lit surfaces do not
    // shadow themselves in speckles.
    glPolygonOffset(1.5f, 3.0f);
    shadowProgram_.Use();
    SetMatrix(shadowProgram_, "uLightViewProjection", lightViewProjection_);
    for (std::size_t kind = 0; kind < meshes_.size(); ++kind) {
        // Shadow casters sit at the front of the uploaded instances, so this pass draws from 0.
        const std::size_t count = drawList_.batches[kind].ShadowCount();
        if (count == 0) continue;
        meshes_[kind]->Draw(0, count);
        ++drawCalls_;
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    shadowsDrawn_ = true;
}

void Renderer::SetFog(const ShaderProgram& program, const LightingSettings& lighting,
                      bool towardsBlack) const {
    // Fades towards black for additive sprites, which then add nothing in full fog. Disabled fog
    // is sent as opacity 0, so the shader needs no separate switch.
    const glm::vec3 color = towardsBlack ? glm::vec3(0.0f) : lighting.fogColor;
    const float opacity = lighting.fogEnabled ? std::clamp(lighting.fogOpacity, 0.0f, 1.0f) : 0.0f;
    const bool exponential = lighting.fogMode != FogMode::Linear;
    glUniform4f(program.Uniform("uFogColor"), color.r, color.g, color.b, opacity);
    // The mode is split in two: Linear sends flag 0 and power 1, ExponentialSquared flag 1 and
    // power 2, and any other mode flag 1 and power 1.
    glUniform4f(program.Uniform("uFogParams"), exponential ? 1.0f : 0.0f, lighting.fogDensity,
                lighting.fogStart, lighting.fogEnd);
    glUniform1f(program.Uniform("uFogPower"), lighting.fogMode == FogMode::ExponentialSquared ? 2.0f : 1.0f);
}

void Renderer::RenderMeshes(const Scene& scene, const FrameContext& frame, const LightingSettings& lighting) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);  // the camera's view flips handedness (see CameraViewMatrix)

    // The shadowed program is used only when this frame filled the shadow map; otherwise it would
    // sample an old one.
    const ShaderProgram& program = shadowsDrawn_ ? shadowedMeshProgram_ : meshProgram_;
    program.Use();
    SetMatrix(program, "uViewProjection", frame.viewProjection);
    SetMatrix(program, "uLightViewProjection", lightViewProjection_);
    // sunDirection is the way the light travels, so it is negated to point at the sun. It must not
    // be zero, or it cannot be normalised.
    SetVec3(program, "uToSun", -glm::normalize(lighting.sunDirection));
    SetVec3(program, "uSunColor", lighting.sunColor * lighting.sunIntensity);
    glUniform1f(program.Uniform("uShadowStrength"), glm::clamp(lighting.shadowStrength, 0.0f, 1.0f));
    SetVec3(program, "uAmbientSky", lighting.ambientSky);
    SetVec3(program, "uAmbientEquator", lighting.ambientEquator);
    SetVec3(program, "uAmbientGround", lighting.ambientGround);
    SetVec3(program, "uCameraPosition", frame.cameraPosition);
    glUniform1f(program.Uniform("uShadowTexel"), shadowTexel_);
    glUniform1i(program.Uniform("uShadowMap"), kShadowTextureUnit);
    SetFog(program, lighting, false);
    SetPointLights(program, PointLightSet::Nearest(scene, frame.cameraPosition));
    glActiveTexture(GL_TEXTURE0 + kShadowTextureUnit);
    glBindTexture(GL_TEXTURE_2D, shadowMap_->Texture());

    for (std::size_t kind = 0; kind < meshes_.size(); ++kind) {
        const MeshBatch& batch = drawList_.batches[kind];
        if (batch.ViewCount() == 0) continue;
        // Skips the instances that only cast shadows. With 3 of those and 10 in view, instances 3
        // to 12 are drawn; the ones that do both lie in the overlap of the two passes' ranges.
        meshes_[kind]->Draw(batch.shadowOnly.size(), batch.ViewCount());
        ++drawCalls_;
    }
    glDisable(GL_CULL_FACE);
    // Back to GL's default winding, so that later drawing does not inherit the flipped one.
    glFrontFace(GL_CCW);
}

void Renderer::SetPointLights(const ShaderProgram& program, const PointLightSet& lights) const {
    glUniform1i(program.Uniform("uPointLightCount"), lights.count);
    if (lights.count == 0) return;
    // Uploads the arrays in one call from their first element; entries past the count keep old
    // values in the program, so the shader must stop at the count.
    glUniform4fv(program.Uniform("uPointLights"), lights.count, glm::value_ptr(lights.positionRange[0]));
    glUniform3fv(program.Uniform("uPointColors"), lights.count, glm::value_ptr(lights.color[0]));
}

void Renderer::RenderSprites(const FrameContext& frame, const LightingSettings& lighting) {
    if (drawList_.alphaSprites.empty() && drawList_.additiveSprites.empty()) return;
    glEnable(GL_DEPTH_TEST);
    // Sprites are hidden behind solids by the depth test but write no depth, so they do not cut
    // holes in one another.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    spriteProgram_.Use();
    SetMatrix(spriteProgram_, "uViewProjection", frame.viewProjection);
    // The rows of the view's rotation are the camera's axes in the world.
    SetVec3(spriteProgram_, "uCameraRight", glm::vec3(frame.view[0][0], frame.view[1][0], frame.view[2][0]));
    SetVec3(spriteProgram_, "uCameraUp", glm::vec3(frame.view[0][1], frame.view[1][1], frame.view[2][1]));
    SetVec3(spriteProgram_, "uCameraPosition", frame.cameraPosition);

    if (!drawList_.alphaSprites.empty()) {
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        SetFog(spriteProgram_, lighting, false);
        sprites_->Draw(drawList_.alphaSprites);
        ++drawCalls_;
    }
    if (!drawList_.additiveSprites.empty()) {
        // Adds colour weighted by the sprite's alpha and leaves the framebuffer's own alpha as it
        // was.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        SetFog(spriteProgram_, lighting, true);  // added light fades out in fog rather than brightening it
        sprites_->Draw(drawList_.additiveSprites);
        ++drawCalls_;
    }
    // Depth writes go back on for whatever draws next.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void Renderer::RunOverlays(const FrameContext& frame) {
    if (overlays_.empty()) return;
    for (std::size_t i = 0; i < overlays_.size(); ++i) {
        // Set again for every overlay, because the one before may have changed any of it.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, frame.width, frame.height);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        glDepthMask(GL_TRUE);
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        overlays_[i].second(frame);
    }
    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_BLEND);
}

// Reads the back buffer, whose contents are undefined after a swap.
bool Renderer::SaveScreenshot(const std::string& path) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    return WritePngBottomUp(path, width_, height_, ReadFramebufferRgb(width_, height_));
}

}  // namespace eh
