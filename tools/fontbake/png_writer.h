#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fontbake {

// Writes straight 8-bit RGBA as a PNG with no time stamp, so equal pixels
// give equal files.
void writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba);

}  // namespace fontbake
