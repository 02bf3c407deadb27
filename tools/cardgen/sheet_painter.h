#pragma once

#include <cairo.h>

#include <string>

#include "face_painter.h"
#include "sheet_layout.h"

namespace sol::cardgen {

struct CardArtwork {
  FaceArtwork faces;
  std::string backsFolder;  // holds rev_default_1.svg ... rev_default_4.svg
};

// Paints one frame (face or back) of the given size at the origin.
void paintCardFrame(cairo_t* cr, const std::string& name, int width, int height,
                    const CardArtwork& art);

// Paints the whole atlas; the caller owns the returned surface.
cairo_surface_t* paintSheet(const SheetLayout& layout, const CardArtwork& art);

}  // namespace sol::cardgen
