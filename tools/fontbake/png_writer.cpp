/*
 * Encodes one page of pixels as a PNG through libpng, in the order libpng demands: header, rows
 * from the top down, end. A failure at opening or encoding reaches the caller as
 * std::runtime_error.
 */
#include "png_writer.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

namespace fontbake {

void writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), &std::fclose);
  if (!file) throw std::runtime_error("cannot write " + path);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  // libpng reports an error by jumping back to this setjmp, so a failing call further down also
  // ends in the throw.
  if (!png || !info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("libpng failed on " + path);
  }
  png_init_io(png, file.get());
  png_set_compression_level(png, 9);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGBA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  // Rows are packed without padding, so rgba must hold width * height * 4 bytes; at width 256, row
  // 2 starts at byte 2048.
  for (int y = 0; y < height; ++y)
    png_write_row(png, rgba.data() + static_cast<std::ptrdiff_t>(y) * width * 4);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
}

}  // namespace fontbake
