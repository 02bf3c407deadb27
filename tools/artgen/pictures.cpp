/*
 * Draws three standalone pictures and writes them straight to disk: a JPEG splash and two PNGs,
 * the mask and the contact sheet. The splash is a painter run through renderFrame for
 * supersampling and then fed to libjpeg row by row, while the other two draw directly on an opaque
 * cairo surface at final size. The contact sheet reads the surfaces of already packed frames and
 * leaves them to its caller. A file that can't be opened or a PNG that can't be written ends the
 * whole process through fail.
 */
#include "pictures.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

#include "canvas.h"
#include "raster.h"
#include "suits.h"

namespace artgen {

namespace {

// Does not return, so callers carry on without testing the failed file or surface again.
void fail(const std::string& what) {
  std::fprintf(stderr, "artgen: %s\n", what.c_str());
  std::exit(1);
}

// Paints back to front: felt, suit pattern, fanned hand, two card backs, title. Later layers cover
// earlier ones, so the order matters.
void drawSplash(cairo_t* cr, double w, double h) {
  paintPixels(cr, w, h, [](double u, double v) {
    const double x = (u - 0.5) * 1.5, y = v - 0.42;
    const double d = std::min(1.0, std::sqrt(x * x + y * y) / 0.95);
    const double grain = fractalNoise(u * 180, v * 120, 3, 3) - 0.5;
    const Rgba c = mix(hex("#34a352"), hex("#0a3318"), std::pow(d, 1.7));
    return shade(c, 1.0 + grain * 0.06);
  });
  // Faint suit pattern.
  for (int i = 0; i < 12; ++i) {
    // Two rows of six, the second shifted by 0.088w, half a column step. For i = 7 the symbol is
    // at x = 0.324w, y = 0.82h.
    const double x = w * (0.06 + (i % 6) * 0.176 + (i / 6) * 0.088), y = h * (0.12 + (i / 6) * 0.7);
    drawSuit(cr, static_cast<Suit>(i % 4), x, y, h * 0.09, Rgba{1, 1, 1, 0.06});
  }
  // Fanned hand of cards.
  const Suit suits[] = {Suit::Spade, Suit::Heart, Suit::Club, Suit::Diamond, Suit::Spade};
  const char* ranks[] = {"10", "J", "Q", "K", "A"};
  const double pivotX = w * 0.5, pivotY = h * 1.1;
  for (int i = 0; i < 5; ++i) {
    // Angles run from -0.4 to 0.4 radians around a pivot below the picture, and the card is turned
    // by the same angle, so it points away from the pivot. At 960 x 640 the middle card is centred
    // on (480, 384) and the first on about (355, 409). Drawing left to right leaves the rank
    // corners at the left of the cards showing.
    const double angle = (i - 2) * 0.2;
    const double radius = h * 0.5;
    MiniCard c{pivotX + std::sin(angle) * radius, pivotY - std::cos(angle) * radius, w * 0.14, MiniKind::Face,
               suits[i], ranks[i], angle};
    drawMiniCard(cr, c);
  }
  MiniCard backCard{w * 0.2, h * 0.66, w * 0.12, MiniKind::Back, Suit::Spade, nullptr, -0.35};
  drawMiniCard(cr, backCard);
  MiniCard backCard2{w * 0.8, h * 0.66, w * 0.12, MiniKind::Back, Suit::Spade, nullptr, 0.35};
  drawMiniCard(cr, backCard2);
  // Title.
  const double ty = h * 0.2, size = h * 0.2;
  // Three layers: an offset shadow, a brown outline, then the gold fill, which hides the inner
  // half of the outline.
  textPath(cr, "Solitaire", w / 2 + h * 0.008, ty + h * 0.012, size, Face::SerifBoldItalic);
  setColour(cr, Rgba{0, 0, 0, 0.45});
  cairo_fill(cr);
  textPath(cr, "Solitaire", w / 2, ty, size, Face::SerifBoldItalic);
  setColour(cr, hex("#5a3a08"));
  cairo_set_line_width(cr, h * 0.012);
  cairo_stroke_preserve(cr);
  fillWith(cr, linear(0, ty - size / 2, 0, ty + size / 2, {{0, hex("#fff6c8")}, {0.5, hex("#f2c54a")}, {1, hex("#b07a16")}}));
  fillText(cr, "32 card games", w / 2, h * 0.335, h * 0.045, Face::SerifBold, Rgba{1, 0.96, 0.85, 0.9});
}

}  // namespace

void writeSplash(const std::string& path) {
  const int w = 960, h = 640;
  cairo_surface_t* s = renderFrame(drawSplash, w, h, 2);
  cairo_surface_flush(s);
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) fail("cannot write " + path);
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  // libjpeg needs the error handler before jpeg_create_compress. This standard one prints a
  // message and exits on a fatal error, so no return codes are tested below.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = w;
  info.image_height = h;
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // Derives its defaults from in_color_space, which must therefore be set first. The quality call
  // has to follow, or the defaults would overwrite it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 90, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<unsigned char> line(static_cast<std::size_t>(w) * 3);
  const unsigned char* data = cairo_image_surface_get_data(s);
  // Rows are stepped by cairo's stride, which may be larger than w * 4.
  const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(s));
  for (int y = 0; y < h; ++y) {
    const unsigned char* src = data + stride * static_cast<std::size_t>(y);
    for (std::size_t x = 0; x < static_cast<std::size_t>(w); ++x) {
      // The alpha byte is dropped, since JPEG has none.
      line[x * 3] = src[x * 4 + 2];  // cairo keeps BGRA in memory on little-endian machines
      line[x * 3 + 1] = src[x * 4 + 1];
      line[x * 3 + 2] = src[x * 4];
    }
    JSAMPROW row = line.data();
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::fclose(file);
  cairo_surface_destroy(s);
}

void writeMask(const std::string& path) {
  const int w = 480, h = 256, border = 4, fade = 18;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
  cairo_t* cr = cairo_create(s);
  setColour(cr, Rgba{0, 0, 0, 1});
  cairo_paint(cr);
  cairo_rectangle(cr, border, border, w - 2 * border, h - 2 * border);
  // The gradient spans the 472 pixels inside the border, so the 18-pixel fade ends at 18 / 472,
  // about 0.038. White is reached at x = 22 and left at x = 458. Top and bottom edges have no
  // fade.
  fillWith(cr, linear(border, 0, w - border, 0,
                      {{0, Rgba{0, 0, 0, 1}},
                       {static_cast<double>(fade) / (w - 2 * border), Rgba{1, 1, 1, 1}},
                       {1 - static_cast<double>(fade) / (w - 2 * border), Rgba{1, 1, 1, 1}},
                       {1, Rgba{0, 0, 0, 1}}}));
  cairo_destroy(cr);
  if (cairo_surface_write_to_png(s, path.c_str()) != CAIRO_STATUS_SUCCESS) fail("cannot write " + path);
  cairo_surface_destroy(s);
}

void writeContactSheet(const std::vector<PackedFrame>& frames, const std::string& path) {
  const int columns = 10, cell = 200, label = 22;
  // Rounds up, so 23 frames take (23 + 9) / 10 = 3 rows.
  const int rows = (static_cast<int>(frames.size()) + columns - 1) / columns;
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * cell, rows * (cell + label));
  cairo_t* cr = cairo_create(s);
  for (int y = 0; y < rows * (cell + label); y += 10) {
    for (int x = 0; x < columns * cell; x += 10) {
      setColour(cr, ((x + y) / 10) % 2 ? hex("#5a6a5a") : hex("#6a7a6a"));
      cairo_rectangle(cr, x, y, 10, 10);
      cairo_fill(cr);
    }
  }
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const auto& f = frames[i];
    const int col = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    const double x0 = col * cell, y0 = row * (cell + label);
    // Shrinks but never enlarges: a longest side of 400 gives 192 / 400 = 0.48, one of 100 stays
    // at 1. The 8 leaves a margin of 4 pixels on each side.
    const double fit = std::min(1.0, (cell - 8.0) / std::max(f.entry->width, f.entry->height));
    cairo_save(cr);
    cairo_translate(cr, x0 + (cell - f.entry->width * fit) / 2, y0 + (cell - f.entry->height * fit) / 2);
    cairo_scale(cr, fit, fit);
    cairo_set_source_surface(cr, f.hiRes, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_rectangle(cr, x0, y0 + cell, cell, label);
    setColour(cr, hex("#101010"));
    cairo_fill(cr);
    // Long names keep their last 30 characters, so the endings that tell similar frames apart
    // remain readable.
    const std::string name = f.entry->name.size() > 30 ? f.entry->name.substr(f.entry->name.size() - 30) : f.entry->name;
    fillText(cr, name, x0 + cell / 2.0, y0 + cell + label / 2.0, 11, Face::SansBold, hex("#ffffff"));
  }
  cairo_destroy(cr);
  if (cairo_surface_write_to_png(s, path.c_str()) != CAIRO_STATUS_SUCCESS) fail("cannot write " + path);
  cairo_surface_destroy(s);
}

}  // namespace artgen
