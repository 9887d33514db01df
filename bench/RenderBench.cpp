/*
 * Measures the cost of turning a scene into a draw list, with and without frustum culling, and of
 * rendering whole frames through OpenGL. The benchmarks share one scene builder, and each
 * iteration first moves 200 nodes, so no two consecutive frames ask for the same work. The two
 * build benchmarks need no window. The frame benchmark opens one before it creates the renderer,
 * and skips itself if that fails.
 */
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawListBuilder.h"
#include "engine/render/Primitive.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneLighting.h"
#include "engine/render/Window.h"
#include "engine/runtime/Scene.h"

namespace eh {
namespace {

// A village-sized field: 2000 still primitives of every shape on a grid, 200 that move every frame,
// and a camera looking down at it from behind like the game's.
struct BenchScene {
    explicit BenchScene(bool boxesOnly = false) {
        const PrimitiveShape shapes[] = {PrimitiveShape::Box,  PrimitiveShape::Cylinder,
                                         PrimitiveShape::Cone, PrimitiveShape::Sphere,
                                         PrimitiveShape::Rock, PrimitiveShape::Capsule};
        // The grid has 50 columns and 40 rows, 1.6 units apart. The last node, i = 1999, is in
        // column 49 and row 39, at x = 38.4 and z = 32.4.
        for (int i = 0; i < 2000; ++i) {
            Node* node = scene.CreateNode("Still");
            node->SetPosition({(i % 50) * 1.6f - 40.0f, 0.5f, (i / 50) * 1.6f - 30.0f});
            // Shapes repeat every 6 nodes and red tones every 7, so a pairing of shape and colour
            // comes back only after 42 nodes.
            auto* p = node->AddComponent<Primitive>(boxesOnly ? PrimitiveShape::Box : shapes[i % 6],
                                                    glm::vec3(1.0f),
                                                    glm::vec4(0.3f + (i % 7) * 0.1f, 0.6f, 0.4f, 1.0f));
            p->seed = static_cast<std::uint32_t>(i);
        }
        for (int i = 0; i < 200; ++i) {
            Node* node = scene.CreateNode("Moving");
            node->AddComponent<Primitive>(boxesOnly ? PrimitiveShape::Box : PrimitiveShape::Capsule,
                                          glm::vec3(0.6f, 1.2f, 0.6f), glm::vec4(0.2f, 0.2f, 0.3f, 1));
            moving.push_back(node);
        }
        Node* ground = scene.CreateNode("Ground");
        ground->AddComponent<Primitive>(PrimitiveShape::Plane, glm::vec3(100, 1, 100),
                                        glm::vec4(0.4f, 0.6f, 0.3f, 1));
        Node* camera = scene.CreateNode("Camera");
        camera->SetPosition({0, 14, -22});
        camera->SetEulerAngles({35, 0, 0});
        camera->AddComponent<Camera>();
        scene.CreateNode("Lighting")->AddComponent<SceneLighting>();
    }
    // Places the moving nodes on an ellipse of 20 by 15 units, each 0.1 radian ahead of the one
    // before. With 200 nodes they spread over 19.9 radians, a little more than three turns.
    void Move(float t) {
        for (std::size_t i = 0; i < moving.size(); ++i) {
            const float a = t + static_cast<float>(i) * 0.1f;
            moving[i]->SetPosition({std::cos(a) * 20.0f, 0.6f, std::sin(a) * 15.0f});
        }
    }

    Scene scene;
    // Borrowed pointers to nodes made by the scene above, usable only while that scene lives.
    std::vector<Node*> moving;
};

void BM_BuildDrawList(benchmark::State& state) {
    BenchScene world;
    DrawList list;
    float t = 0.0f;
    for (auto _ : state) {
        world.Move(t += 0.016f);
        DrawListBuilder::Build(world.scene, list);
        benchmark::DoNotOptimize(list.batches[0].shadowAndView.data());
    }
    state.counters["instances"] = static_cast<double>(list.InstanceCount());
}
BENCHMARK(BM_BuildDrawList)->Unit(benchmark::kMicrosecond);

// As the renderer builds it: culled against the camera's view and the sun's shadow volume.
void BM_BuildDrawListCulled(benchmark::State& state) {
    BenchScene world;
    DrawList list;
    const Camera* camera = Camera::Main(world.scene);
    FrameCulling culling;
    culling.view = Frustum::FromViewProjection(camera->ProjectionMatrix(16.0f / 9.0f) * camera->ViewMatrix());
    // The camera frustum also serves as the shadow volume here, so both tests work with the same
    // planes.
    culling.shadow = culling.view;
    float t = 0.0f;
    for (auto _ : state) {
        world.Move(t += 0.016f);
        DrawListBuilder::Build(world.scene, list, &culling);
        benchmark::DoNotOptimize(list.batches[0].shadowAndView.data());
    }
    state.counters["drawn"] = static_cast<double>(list.InstanceCount());
}
BENCHMARK(BM_BuildDrawListCulled)->Unit(benchmark::kMicrosecond);

void BM_RenderFrameOffscreen(benchmark::State& state) {
    // This has to come before the window opens, because SDL reads the variable when its video part
    // starts. The last argument, 0, keeps a driver the user has already chosen.
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::unique_ptr<Window> window;
    try {
        WindowOptions options;
        // With vsync on, a frame would wait for the display and the timing would show the refresh
        // rate.
        options.vsync = false;
        window = Window::Open(options);
    } catch (const WindowError& e) {
        state.SkipWithError(e.what());
        return;
    }
    BenchScene world(state.range(1) != 0);
    // The first argument is the shadow map size, and 0 means no shadows. The constructor still
    // gets a valid size of 1024 in that case, and the next line turns shadows off.
    Renderer renderer(state.range(0) > 0 ? static_cast<int>(state.range(0)) : 1024);
    renderer.shadowsEnabled = state.range(0) != 0;
    const glm::ivec2 size = window->DrawableSize();
    renderer.SetViewport(size.x, size.y);
    float t = 0.0f;
    for (auto _ : state) {
        world.Move(t += 0.016f);
        renderer.Render(world.scene, 0.016f);
        // Waits until the GPU has finished, so the time covers the drawing itself and not just the
        // queuing of commands.
        glFinish();
    }
    state.counters["draws"] = renderer.LastDrawCalls();
    state.counters["drawn"] = static_cast<double>(renderer.LastDrawList().InstanceCount());
}
BENCHMARK(BM_RenderFrameOffscreen)
    ->ArgNames({"shadowMap", "boxesOnly"})
    ->Args({2048, 0})
    ->Args({1024, 0})
    ->Args({0, 0})
    ->Args({2048, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace
}  // namespace eh
