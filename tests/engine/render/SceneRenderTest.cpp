/*
 * Renders a small known scene into a real window and checks the pixels read back, the draw count
 * and the saved screenshot. The fixture opens the window, makes the renderer and hands out frames
 * as raw RGB bytes; the free helpers reduce those bytes to statistics or to one pixel's colour.
 * Object positions are projected through the scene's camera to find which pixel to look at. By
 * default the suite runs off-screen, and a separate test starts this same program again under a
 * virtual X display.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "RenderTestScene.h"
#include "engine/render/Camera.h"
#include "engine/render/Primitive.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/Window.h"

namespace eh {
namespace {

struct ImageStats {
    double meanLuminance = 0.0;
    double standardDeviation = 0.0;
};

// Takes brightness as the plain mean of the three channels, 0 to 255, and the deviation as the
// root of the mean square less the squared mean. Two pixels of brightness 0 and 100 give mean 50
// and sqrt(5000 - 2500) = 50. Needs at least one pixel, since it divides by the count.
ImageStats Measure(const std::vector<std::uint8_t>& rgb) {
    double sum = 0.0, sumSquares = 0.0;
    const std::size_t n = rgb.size() / 3;
    for (std::size_t i = 0; i < n; ++i) {
        const double l = (rgb[i * 3] + rgb[i * 3 + 1] + rgb[i * 3 + 2]) / 3.0;
        sum += l;
        sumSquares += l * l;
    }
    const double mean = sum / n;
    // For a flat image rounding can push the difference just below zero; the clamp keeps the root
    // from becoming NaN.
    return {mean, std::sqrt(std::max(0.0, sumSquares / n - mean * mean))};
}

// Screen y counts down from the top while the rows are stored from the bottom up, so y is flipped.
// At 320x240, screen point (10, 0) reads row 239, byte (239 * 320 + 10) * 3 = 229470. The point
// must lie inside the image, as nothing here checks it.
glm::vec3 PixelAt(const std::vector<std::uint8_t>& bottomUp, int width, int height, glm::vec2 screen) {
    const int x = static_cast<int>(screen.x), y = height - 1 - static_cast<int>(screen.y);
    const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 3;
    return glm::vec3(bottomUp[i], bottomUp[i + 1], bottomUp[i + 2]) / 255.0f;
}

bool UnderTestDisplay() {
    return std::getenv("EH_RENDER_TEST_DISPLAY") != nullptr;
}

class SceneRender : public ::testing::Test {
protected:
    // Off-screen unless the X window test below re-runs this suite under Xvfb.
    static void SetUpTestSuite() {
        // Has to happen before SetUp opens the first window. It changes the whole process
        // environment, so child processes inherit it too.
        if (!UnderTestDisplay()) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }
    void SetUp() override {
        WindowOptions options;
        options.width = kWidth;
        options.height = kHeight;
        window = Window::Open(options);
        renderer = std::make_unique<Renderer>();
        renderer->SetViewport(kWidth, kHeight);
    }
    std::vector<std::uint8_t> RenderFrame() {
        renderer->Render(world.scene, 1.0f / 60.0f);
        return ReadFramebufferRgb(kWidth, kHeight);
    }
    glm::vec2 ScreenPointOf(const Node* node) const {
        const glm::vec3 p = world.camera->GetComponent<Camera>()->WorldToScreenPoint(
            node->Position(), glm::vec2(kWidth, kHeight));
        return glm::vec2(p);
    }

    // The members below are destroyed in reverse order: the renderer goes while the window is
    // still open, and the scene goes last.
    static constexpr int kWidth = 320, kHeight = 240;
    test::RenderTestScene world;
    std::unique_ptr<Window> window;
    std::unique_ptr<Renderer> renderer;
};

TEST_F(SceneRender, UsesTheExpectedVideoDriver) {
    EXPECT_EQ(window->VideoDriver(), UnderTestDisplay() ? "x11" : "offscreen");
    EXPECT_EQ(window->DrawableSize(), glm::ivec2(kWidth, kHeight));
}

TEST_F(SceneRender, DrawsAVariedImageWithOneDrawPerMeshAndPass) {
    const std::vector<std::uint8_t> pixels = RenderFrame();
    const ImageStats stats = Measure(pixels);
    // A blank frame would have a deviation of 0, and a black one a mean of 0 as well.
    EXPECT_GT(stats.standardDeviation, 10.0);
    EXPECT_GT(stats.meanLuminance, 20.0);
    // plane, box, sphere, cone: four meshes, each in the shadow pass and the colour pass
    EXPECT_EQ(renderer->LastDrawCalls(), 8);
}

TEST_F(SceneRender, LeftStaysLeftAndEachShapeShowsItsColour) {
    const std::vector<std::uint8_t> pixels = RenderFrame();
    const glm::vec2 boxPoint = ScreenPointOf(world.redBox), spherePoint = ScreenPointOf(world.blueSphere);
    ASSERT_LT(boxPoint.x, spherePoint.x) << "the camera looks along +z, so -x is on the left";
    const glm::vec3 box = PixelAt(pixels, kWidth, kHeight, boxPoint);
    const glm::vec3 sphere = PixelAt(pixels, kWidth, kHeight, spherePoint);
    EXPECT_GT(box.r, box.g + 0.2f) << "red box at its projected centre";
    EXPECT_GT(box.r, box.b + 0.2f);
    EXPECT_GT(sphere.b, sphere.r + 0.2f) << "blue sphere at its projected centre";
}

TEST_F(SceneRender, HiddenAndDissolvedPrimitivesLeaveTheSkyBehind) {
    // The fixture builds a new scene for each test, so these changes do not reach the others.
    world.redBox->GetComponent<Primitive>()->visible = false;
    world.blueSphere->GetComponent<Primitive>()->SetFloat("dissolve", 1.0f);
    const std::vector<std::uint8_t> pixels = RenderFrame();
    EXPECT_LT(PixelAt(pixels, kWidth, kHeight, ScreenPointOf(world.redBox)).r, 0.6f);
    EXPECT_LT(PixelAt(pixels, kWidth, kHeight, ScreenPointOf(world.blueSphere)).b, 0.6f);
}

TEST_F(SceneRender, ScreenshotIsAPngOfTheFrame) {
    // The pixels are not needed here, but a frame must be drawn before it can be saved.
    RenderFrame();
    const auto path = std::filesystem::temp_directory_path() / "eh_render_offscreen_test.png";
    ASSERT_TRUE(renderer->SaveScreenshot(path.string()));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);
    std::filesystem::remove(path);
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The same scene through a real X window: this suite again, in a child process under Xvfb. A second
// attempt absorbs the race between simultaneous `xvfb-run -a` for a free display.
TEST(SceneRenderUnderX, PassesInAnXvfbWindow) {
    // Stops the child from starting a child of its own, should the filter below ever let this test
    // through.
    if (UnderTestDisplay()) GTEST_SKIP() << "already the child";
    if (std::system("command -v xvfb-run > /dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    // Resolved here because inside the shell command /proc/self/exe would name another program.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const auto log =
        std::filesystem::temp_directory_path() / ("eh_render_xvfb_" + std::to_string(::getpid()) + ".log");
    // The X client libraries keep a few allocations to the end: the child needs the driver suppressions.
    const std::string suppressions = std::string(EH_TEST_SOURCE_DIR) + "/support/lsan.supp";
    // Clears the off-screen driver this process may have set, which the child would otherwise
    // inherit, and sets the variable UnderTestDisplay looks for. The filter's dot after
    // SceneRender keeps SceneRenderUnderX out.
    const std::string command =
        "env -u SDL_VIDEODRIVER EH_RENDER_TEST_DISPLAY=1 LSAN_OPTIONS=suppressions='" + suppressions +
        "' xvfb-run -a -s '-screen 0 1280x720x24' '" + self + "' --gtest_filter='SceneRender.*' > '" +
        log.string() + "' 2>&1";
    int status = std::system(command.c_str());
    // The redirection truncates the log, so after a retry it holds the second attempt's output.
    if (status != 0) status = std::system(command.c_str());
    EXPECT_EQ(status, 0) << command << "\n" << ReadFile(log);
    std::filesystem::remove(log);
}

}  // namespace
}  // namespace eh
