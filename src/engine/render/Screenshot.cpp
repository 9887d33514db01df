/*
 * Reads pixels back from OpenGL and writes them as a PNG. Buffers are tightly packed RGB, 3 bytes
 * a pixel; GL delivers the bottom row first and PNG wants the top one, so the rows are flipped in
 * between.
 */
#include "engine/render/Screenshot.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <cstring>

#include "engine/device/Log.h"

namespace eh {

// With 3 rows, row 0 lands at 2, 1 stays and 2 lands at 0. `pixels` must hold at least rowBytes *
// rows bytes.
std::vector<std::uint8_t> FlipRows(const std::vector<std::uint8_t>& pixels, std::size_t rowBytes, int rows) {
    std::vector<std::uint8_t> flipped(rowBytes * static_cast<std::size_t>(rows));
    for (int y = 0; y < rows; ++y)
        std::memcpy(flipped.data() + rowBytes * static_cast<std::size_t>(rows - 1 - y),
                    pixels.data() + rowBytes * static_cast<std::size_t>(y), rowBytes);
    return flipped;
}

bool WritePngBottomUp(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb) {
    const std::size_t stride = static_cast<std::size_t>(width) * 3;
    // The signs are tested first, as a negative width would wrap in stride.
    if (width <= 0 || height <= 0 || rgb.size() < stride * static_cast<std::size_t>(height)) {
        Log::Error("screenshot: no pixels to write to " + path);
        return false;
    }
    const std::vector<std::uint8_t> topDown = FlipRows(rgb, stride, height);
    if (!stbi_write_png(path.c_str(), width, height, 3, topDown.data(), static_cast<int>(stride))) {
        Log::Error("screenshot: cannot write " + path);
        return false;
    }
    return true;
}

std::vector<std::uint8_t> ReadFramebufferRgb(int width, int height) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 3);
    // By default rows are padded to 4 bytes: at width 5 a row of 15 bytes would take 16 and
    // overrun the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

}  // namespace eh
