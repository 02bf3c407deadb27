#pragma once

// Textures of an SDL renderer, loaded with SDL_image (PNG, JPEG). A picture
// is decoded when it is first drawn, so that one nothing shows (the card
// sheet of the other card size) costs no memory, and the decoded pixels are
// let go as soon as the texture holds them. A file that cannot be read
// gives a message on stderr and a magenta stand-in, so a missing picture
// shows up on screen instead of ending the run.

#include <map>
#include <memory>
#include <string>

#include "platform/display/texture.h"
#include "platform/sdl/render_context.h"

struct SDL_Texture;

namespace platform::sdl {

class SdlTexture final : public Texture {
 public:
  // A picture of this size, decoded from its file when first drawn.
  SdlTexture(std::string path, RenderContextPtr context, int width, int height);
  // A texture made already.
  SdlTexture(std::string path, RenderContextPtr context, SDL_Texture* handle, int width, int height,
             bool standIn);
  ~SdlTexture() override;
  SdlTexture(const SdlTexture&) = delete;
  SdlTexture& operator=(const SdlTexture&) = delete;

  // Both decode the picture when it has not been yet.
  SDL_Texture* handle() const;
  // True for the stand-in of a file that could not be loaded; it is drawn
  // whole whatever part of the missing picture was asked for.
  bool standIn() const;
  bool decoded() const { return decoded_; }
  // A picture read from its file goes until drawn again.
  void release() const override;
  const RenderContext* context() const { return context_.get(); }

 private:
  void decode() const;

  RenderContextPtr context_;
  mutable SDL_Texture* handle_ = nullptr;
  mutable bool standIn_ = false;
  mutable bool decoded_ = false;
  bool lazy_ = false;  // decoded from its file when drawn (so it can be let go)
};

// Side of the square stand-in, in pixels.
constexpr int kStandInSize = 8;

// Never returns null: missing files give the stand-in at once, others are
// decoded when first drawn.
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
