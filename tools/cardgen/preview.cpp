/*
 * Draws a test picture with one row for each sheet kind and card width, and saves it as a PNG. A
 * row holds the sample cards side by side, followed by a fan of overlapping cards. The picture's
 * height is added up in a first pass and the rows are drawn in a second; both must advance by the
 * same amount, or rows would be cut off or leave a gap at the bottom. Cards are painted afresh at
 * their sheet size and then scaled, so no finished atlas is needed.
 */
#include "preview.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

namespace sol::cardgen {

namespace {

struct SheetKind {
  SheetLayout layout;
  double heightRatio;  // card height / width on the table
  double overlap;      // fan step / card height
};

const std::vector<std::string> kSamples = {"cA_S", "c10_D", "c7_W", "c4_H", "cK_H", "cQ_W",
                                           "cJ_S", "cJ_D", "rev_default_1", "rev_default_2",
                                           "rev_default_3", "rev_default_4"};
const std::vector<std::string> kFan = {"cK_S", "cQ_H", "cJ_W", "c10_D", "c9_S", "c8_H"};

// The widest must come last, because the picture's width is worked out from the last entry.
constexpr std::array<int, 3> kWidths = {40, 60, 120};
constexpr double kGap = 8.0;

// Draws the frame as the app would: stretched to w x w * heightRatio.
void drawCard(cairo_t* cr, const std::string& name, const SheetKind& kind, double x, double y,
              double width, const CardArtwork& art) {
  const auto& frames = kind.layout.frames;
  // `name` must be a frame of this layout, since the result is used directly.
  const auto found = std::find_if(frames.begin(), frames.end(),
                                  [&](const SheetFrame& frame) { return frame.name == name; });
  const int frameWidth = found->width;
  const int frameHeight = found->height;
  cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, frameWidth, frameHeight);
  cairo_t* fc = cairo_create(frame);
  paintCardFrame(fc, name, frameWidth, frameHeight, art);
  cairo_destroy(fc);

  cairo_save(cr);
  cairo_translate(cr, x, y);
  // The two factors differ when the shapes do: a big back of 160 x 240 has ratio 1.5 and is
  // pressed to 1.325, so it covers the same area as a face.
  cairo_scale(cr, width / frameWidth, width * kind.heightRatio / frameHeight);
  cairo_set_source_surface(cr, frame, 0.0, 0.0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_surface_destroy(frame);
}

// One whole card plus a step for each further card of the fan. A big card 120 wide is 159 high
// with steps of 31.8, so six cards take 318.
double rowHeight(const SheetKind& kind, double width) {
  const double height = width * kind.heightRatio;
  return height + static_cast<double>(kFan.size() - 1) * height * kind.overlap;
}

void drawRow(cairo_t* cr, const SheetKind& kind, double y, double width,
               const CardArtwork& art) {
  double x = kGap;
  for (const std::string& name : kSamples) {
    drawCard(cr, name, kind, x, y, width, art);
    x += width + kGap;
  }
  // Each card covers the one before except for a strip of this height at its top.
  const double step = width * kind.heightRatio * kind.overlap;
  double fanY = y;
  for (const std::string& name : kFan) {
    drawCard(cr, name, kind, x + kGap, fanY, width, art);
    fanY += step;
  }
}

}  // namespace

void writePreview(const std::string& path, const CardArtwork& art) {
  // One column for each sample and one for the fan: 13 * 128 + 16 = 1680. The fan starts at 1552
  // and ends at 1672, leaving one gap at the right.
  const double width = static_cast<double>(kSamples.size() + 1) * (kWidths.back() + kGap) + 2 * kGap;
  double height = kGap;
  const std::array<SheetKind, 2> kinds = {SheetKind{bigCardSheetLayout(), 1.325, 0.2},
                                           SheetKind{smallCardSheetLayout(), 1.225, 0.25}};
  for (const SheetKind& kind : kinds) {
    for (const int cardWidth : kWidths) {
      height += rowHeight(kind, cardWidth) + 2.0 * kGap;
    }
  }
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(width),
                                                        static_cast<int>(height));
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0.12, 0.42, 0.23);
  cairo_paint(cr);
  double y = kGap;
  for (const SheetKind& kind : kinds) {
    for (const int cardWidth : kWidths) {
      drawRow(cr, kind, y, cardWidth, art);
      y += rowHeight(kind, cardWidth) + 2.0 * kGap;
    }
  }
  cairo_destroy(cr);
  const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  // Released before the status is tested, so that the throw does not leak it.
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot write " + path);
  }
}

}  // namespace sol::cardgen
