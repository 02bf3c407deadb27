#pragma once
// The loading-screen picture, the carousel mask and the review contact sheet.

#include <string>
#include <vector>

#include "atlas.h"

namespace artgen {

// 960 x 640 JPEG (3:2, the 480 x 320 design at two pixels per unit).
void writeSplash(const std::string& path);
// Carousel mask: white where the carousel shows, black where it is hidden,
// one pixel per design unit of the scroll view (480 x 256).
void writeMask(const std::string& path);
// Every frame on a checkerboard with its name, for reviewing the art.
void writeContactSheet(const std::vector<PackedFrame>& frames, const std::string& path);

}  // namespace artgen
