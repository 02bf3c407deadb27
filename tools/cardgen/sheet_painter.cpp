/*
 * Paints an atlas by moving the origin to each frame's corner and painting that frame there. Backs
 * are rendered from their SVG files, while faces go to paintFace with the style that matches the
 * frame's size.
 */
#include "sheet_painter.h"

#include <stdexcept>

#include "svg_document.h"

namespace sol::cardgen {

namespace {

// A size that equals neither style throws, so frame sizes and styles must be changed together.
FaceStyle faceStyleFor(int width, int height) {
  const FaceStyle big = bigFaceStyle();
  const FaceStyle small = smallFaceStyle();
  if (width == static_cast<int>(big.width) && height == static_cast<int>(big.height)) {
    return big;
  }
  if (width == static_cast<int>(small.width) && height == static_cast<int>(small.height)) {
    return small;
  }
  throw std::runtime_error("no face style for " + std::to_string(width) + " x " +
                           std::to_string(height));
}

}  // namespace

void paintCardFrame(cairo_t* cr, const std::string& name, int width, int height,
                    const CardArtwork& art) {
  cairo_save(cr);
  // The clip keeps artwork that overruns its box out of the gaps and the neighbouring frames.
  cairo_rectangle(cr, 0.0, 0.0, width, height);
  cairo_clip(cr);
  if (isCardBack(name)) {
    // The back designs stretch to any card shape (they fill their box).
    const SvgDocument back(art.backsFolder + "/" + name + ".svg");
    back.render(cr, {0.0, 0.0, static_cast<double>(width), static_cast<double>(height)});
  } else {
    paintFace(cr, name, faceStyleFor(width, height), art.faces);
  }
  cairo_restore(cr);
}

cairo_surface_t* paintSheet(const SheetLayout& layout, const CardArtwork& art) {
  // A new ARGB32 surface is fully transparent, so gaps and the area outside rounded corners stay
  // clear.
  cairo_surface_t* sheet =
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, layout.sheetWidth, layout.sheetHeight);
  cairo_t* cr = cairo_create(sheet);
  for (const SheetFrame& frame : layout.frames) {
    cairo_save(cr);
    cairo_translate(cr, frame.x, frame.y);
    paintCardFrame(cr, frame.name, frame.width, frame.height, art);
    cairo_restore(cr);
  }
  // Drops only the context; the surface keeps the reference that goes to the caller.
  cairo_destroy(cr);
  return sheet;
}

}  // namespace sol::cardgen
