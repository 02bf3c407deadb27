/*
 * Decodes a PNG with libpng and uploads it to an SDL texture 64 rows at a time through one reused
 * buffer. loadPngInBands() checks the signature, readBands() does the decoding, and finish()
 * releases what was acquired, on success and failure alike. All three share a Reading, whose
 * texture pointer is also the result: the caller receives the texture, or null after a failure.
 */
#include "platform/sdl/png_bands.h"

#include <SDL.h>
#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

namespace platform::sdl {
namespace {

// A picture 2048 pixels wide needs a buffer of 2048 x 4 x 64 bytes, 512 KB.
constexpr png_uint_32 kBandRows = 64;

// Plain data only: libpng reports errors by longjmp, which must not jump
// over anything with a destructor.
struct Reading {
  std::FILE* file = nullptr;
  png_structp png = nullptr;
  png_infop info = nullptr;
  unsigned char* band = nullptr;
  png_bytep* rows = nullptr;
  SDL_Texture* texture = nullptr;
};

// Copes with a Reading filled only in part, since reading can stop at any step. The texture
// pointer is cleared because loadPngInBands() returns it afterwards.
void finish(Reading& reading, bool failed) {
  if (failed && reading.texture != nullptr) {
    SDL_DestroyTexture(reading.texture);
    reading.texture = nullptr;
  }
  png_destroy_read_struct(&reading.png, reading.info != nullptr ? &reading.info : nullptr, nullptr);
  std::free(reading.rows);
  std::free(reading.band);
  if (reading.file != nullptr) {
    std::fclose(reading.file);
  }
}

// Every colour type as 8-bit RGBA, as SDL_image reads it.
void askForRgba(png_structp png, png_infop info) {
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  // png_set_expand() already turns a tRNS chunk into alpha, so opaque filler is added only where
  // there is neither.
  if ((png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) == 0 && !png_get_valid(png, info, PNG_INFO_tRNS)) {
    png_set_filler(png, 0xff, PNG_FILLER_AFTER);
  }
  // Has to follow the requests above, so that png_get_rowbytes() reports the converted row size.
  png_read_update_info(png, info);
}

void silent(png_structp, png_const_charp) {}

// libpng requires that an error handler does not return; this one lands at the setjmp in
// readBands().
[[noreturn]] void jumpOut(png_structp png, png_const_charp) { png_longjmp(png, 1); }

bool readBands(SDL_Renderer* renderer, Reading& reading) {
  reading.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpOut, silent);
  if (reading.png == nullptr) {
    return false;
  }
  reading.info = png_create_info_struct(reading.png);
  // Must be set before the first call that can fail. What needs releasing is kept in the caller's
  // Reading, not in locals, whose values may be lost in the jump.
  if (reading.info == nullptr || setjmp(png_jmpbuf(reading.png)) != 0) {
    return false;
  }
  png_init_io(reading.png, reading.file);
  png_read_info(reading.png, reading.info);
  // Interlaced rows arrive in several passes over the whole picture, so no band would be complete
  // by itself.
  if (png_get_interlace_type(reading.png, reading.info) != PNG_INTERLACE_NONE) {
    return false;
  }
  askForRgba(reading.png, reading.info);
  const png_uint_32 width = png_get_image_width(reading.png, reading.info);
  const png_uint_32 height = png_get_image_height(reading.png, reading.info);
  const png_size_t pitch = png_get_rowbytes(reading.png, reading.info);
  // Confirms 4 bytes per pixel, and the size limit keeps the band buffer to at most 4 MB.
  if (pitch != static_cast<png_size_t>(width) * 4 || width > 16384 || height > 16384) {
    return false;
  }
  reading.texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                      static_cast<int>(width), static_cast<int>(height));
  reading.band = static_cast<unsigned char*>(std::malloc(pitch * kBandRows));
  reading.rows = static_cast<png_bytep*>(std::malloc(sizeof(png_bytep) * kBandRows));
  if (reading.texture == nullptr || reading.band == nullptr || reading.rows == nullptr) {
    return false;
  }
  for (png_uint_32 row = 0; row < kBandRows; ++row) {
    reading.rows[row] = reading.band + row * pitch;
  }
  for (png_uint_32 top = 0; top < height; top += kBandRows) {
    // The last band may be shorter: 150 rows are read as 64, 64 and 22.
    const png_uint_32 count = height - top < kBandRows ? height - top : kBandRows;
    png_read_rows(reading.png, reading.rows, nullptr, count);
    const SDL_Rect band{0, static_cast<int>(top), static_cast<int>(width), static_cast<int>(count)};
    if (SDL_UpdateTexture(reading.texture, &band, reading.band, static_cast<int>(pitch)) != 0) {
      return false;
    }
  }
  // An error after the last row still jumps back and fails the whole load.
  png_read_end(reading.png, nullptr);
  return true;
}

}  // namespace

SDL_Texture* loadPngInBands(SDL_Renderer* renderer, const std::string& path) {
  Reading reading;
  reading.file = std::fopen(path.c_str(), "rb");
  if (reading.file == nullptr) {
    return nullptr;
  }
  png_byte signature[8] = {};
  const bool isPng = std::fread(signature, 1, sizeof signature, reading.file) == sizeof signature &&
                     png_sig_cmp(signature, 0, sizeof signature) == 0;
  if (isPng) {
    // libpng reads the signature again itself, so it must start at the first byte.
    std::rewind(reading.file);
  }
  const bool read = isPng && readBands(renderer, reading);
  finish(reading, !read);
  return reading.texture;
}

}  // namespace platform::sdl
