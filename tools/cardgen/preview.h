#pragma once

#include <string>

#include "sheet_painter.h"

namespace sol::cardgen {

// Writes a PNG that shows some faces and the backs of both sheets at 40, 60
// and 120 px width, alone and fanned as in a column, for checking by eye.
void writePreview(const std::string& path, const CardArtwork& art);

}  // namespace sol::cardgen
