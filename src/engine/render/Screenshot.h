#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace eh {

// The rows in reverse order.
std::vector<std::uint8_t> FlipRows(const std::vector<std::uint8_t>& pixels, std::size_t rowBytes, int rows);

// Writes RGB pixels whose rows run bottom to top (as GL reads them) to a PNG, top row first.
// Returns false (and logs why) when the file cannot be written.
bool WritePngBottomUp(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgb);

// Reads the current read buffer (the back buffer before the swap) as bottom-up RGB rows.
std::vector<std::uint8_t> ReadFramebufferRgb(int width, int height);

}  // namespace eh
