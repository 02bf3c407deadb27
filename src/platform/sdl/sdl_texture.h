#pragma once

// Textures of an SDL renderer, loaded with SDL_image (PNG, JPEG). A file
// that cannot be read gives a message on stderr and a magenta stand-in, so
// a missing picture shows up on screen instead of ending the run.

#include <map>
#include <memory>
#include <string>

#include "platform/display/texture.h"
#include "platform/sdl/render_context.h"

struct SDL_Texture;

namespace platform::sdl {

class SdlTexture final : public Texture {
 public:
  SdlTexture(std::string path, RenderContextPtr context, SDL_Texture* handle, int width, int height,
             bool standIn);
  ~SdlTexture() override;

  SDL_Texture* handle() const { return handle_; }
  const RenderContext* context() const { return context_.get(); }
  // True for the stand-in of a file that could not be loaded; it is drawn
  // whole whatever part of the missing picture was asked for.
  bool standIn() const { return standIn_; }

 private:
  RenderContextPtr context_;
  SDL_Texture* handle_;
  bool standIn_;
};

// Side of the square stand-in, in pixels.
constexpr int kStandInSize = 8;

// Never returns null: unreadable files give the stand-in.
std::shared_ptr<SdlTexture> loadSdlTexture(const RenderContextPtr& context, const std::string& path);

class SdlTextureLoader final : public TextureLoader {
 public:
  explicit SdlTextureLoader(RenderContextPtr context) : context_(std::move(context)) {}
  TexturePtr load(const std::string& path) override { return loadSdlTexture(context_, path); }

 private:
  RenderContextPtr context_;
};

// Finds the SDL texture to draw a texture with on one renderer: its own
// handle when it was made for that renderer, else one loaded from its file
// once (e.g. textures of a headless run drawn into a screenshot).
class TextureResolver {
 public:
  explicit TextureResolver(RenderContextPtr context) : context_(std::move(context)) {}
  const SdlTexture& resolve(const Texture& texture);

 private:
  RenderContextPtr context_;
  std::map<std::string, std::shared_ptr<SdlTexture>> byPath_;
};

}  // namespace platform::sdl
