/*
 * Turns image files into SDL textures, putting off the decoding until a handle is asked for.
 * Loading reads only the header for the size; handle() and standIn() trigger decode(), and
 * release() drops the pixels so that the next request reads the file again. Failures end in a
 * small magenta texture rather than an error. The resolver maps textures of other contexts to ones
 * of its own, by path.
 */
#include "platform/sdl/sdl_texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>
#include <iostream>

#include "platform/sdl/png_bands.h"

namespace platform::sdl {
namespace {

SDL_Texture* standInHandle(SDL_Renderer* renderer) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kStandInSize, kStandInSize, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) {
    return nullptr;
  }
  SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 0, 255, 255));
  SDL_Texture* handle = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (handle != nullptr) {
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeNearest);
  }
  return handle;
}

// Built with the constructor for ready handles, so it counts as decoded and its path is not read
// again.
std::shared_ptr<SdlTexture> makeStandIn(const RenderContextPtr& context, const std::string& path) {
  SDL_Texture* handle = standInHandle(context->renderer());
  return std::make_shared<SdlTexture>(path, context, handle, kStandInSize, kStandInSize, true);
}

// Any format SDL_image reads, decoded whole first.
SDL_Texture* decodeWholeFile(SDL_Renderer* renderer, const std::string& path) {
  SDL_Surface* surface = IMG_Load(path.c_str());
  if (surface == nullptr) {
    std::cerr << "image not loaded, drawing a stand-in: " << path << " (" << IMG_GetError() << ")\n";
    return nullptr;
  }
  SDL_Texture* handle = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (handle == nullptr) {
    std::cerr << "image too big or renderer failed, drawing a stand-in: " << path << " (" << SDL_GetError()
              << ")\n";
  }
  return handle;
}

// The decoded picture goes as soon as the texture holds it (a PNG never
// sits in memory whole); null when it could not be read or made.
SDL_Texture* decodeFile(SDL_Renderer* renderer, const std::string& path) {
  SDL_Texture* handle = loadPngInBands(renderer, path);
  // A null from the band loader covers other formats as well as failures, so the whole-file
  // decoder gets the next try and prints the message if it fails too.
  if (handle == nullptr) {
    handle = decodeWholeFile(renderer, path);
  }
  if (handle != nullptr) {
    SDL_SetTextureBlendMode(handle, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
  }
  return handle;
}

}  // namespace

// Only this constructor sets lazy_, which is what allows release() to drop the handle.
SdlTexture::SdlTexture(std::string path, RenderContextPtr context, int width, int height)
    : Texture(std::move(path), width, height), context_(std::move(context)), lazy_(true) {}

SdlTexture::SdlTexture(std::string path, RenderContextPtr context, SDL_Texture* handle, int width, int height,
                       bool standIn)
    : Texture(std::move(path), width, height),
      context_(std::move(context)),
      handle_(handle),
      standIn_(standIn),
      decoded_(true) {}

SdlTexture::~SdlTexture() {
  if (handle_ != nullptr) {
    SDL_DestroyTexture(handle_);
  }
}

void SdlTexture::decode() const {
  if (decoded_) {
    return;
  }
  // Set before the file is read, so a broken picture is tried and reported once, not at every
  // draw.
  decoded_ = true;
  handle_ = decodeFile(context_->renderer(), path());
  if (handle_ == nullptr) {
    handle_ = standInHandle(context_->renderer());
    standIn_ = true;
  }
}

void SdlTexture::release() const {
  if (!decoded_ || standIn_ || handle_ == nullptr || !lazy_) {
    return;
  }
  SDL_DestroyTexture(handle_);
  handle_ = nullptr;
  decoded_ = false;
}

// The pointer is good only until release() or the end of this object, so it should be fetched
// again for each draw.
SDL_Texture* SdlTexture::handle() const {
  decode();
  return handle_;
}

bool SdlTexture::standIn() const {
  decode();
  return standIn_;
}

std::shared_ptr<SdlTexture> loadSdlTexture(const RenderContextPtr& context, const std::string& path) {
  // Opened only to see whether it can be read; the stream closes at once. Without this check a
  // missing file would be noticed only at the first draw.
  if (!std::ifstream(path, std::ios::binary)) {
    std::cerr << "image not found, drawing a stand-in: " << path << "\n";
    return makeStandIn(context, path);
  }
  // The size from the file's header; a JPEG's stays 0 x 0 and is drawn
  // whole into whatever box it is given.
  const TexturePtr header = HeaderTextureLoader().load(path);
  return std::make_shared<SdlTexture>(path, context, header ? header->width() : 0, header ? header->height() : 0);
}

const SdlTexture& TextureResolver::resolve(const Texture& texture) {
  // An SDL texture works only with the renderer that created it, so one from another context is
  // loaded again here.
  if (const auto* own = dynamic_cast<const SdlTexture*>(&texture); own && own->context() == context_.get()) {
    return *own;
  }
  // The first lookup inserts a null pointer, which the load then fills. Entries are not removed,
  // so the returned reference lasts as long as the resolver holds it.
  auto& cached = byPath_[texture.path()];
  if (!cached) {
    cached = loadSdlTexture(context_, texture.path());
  }
  return *cached;
}

}  // namespace platform::sdl
