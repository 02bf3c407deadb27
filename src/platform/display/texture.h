#pragma once

// Textures and how they are loaded. The display list only needs a texture's
// pixel size; a backend derives its own texture type and casts back to it
// when it draws.

#include <memory>
#include <string>

namespace platform {

class Texture {
 public:
  Texture(std::string path, int width, int height)
      : path_(std::move(path)), width_(width), height_(height) {}
  virtual ~Texture() = default;
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  const std::string& path() const { return path_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Lets go of the decoded pixels, if the backend holds any; a later draw
  // decodes them again.
  virtual void release() const {}

 private:
  std::string path_;
  int width_;
  int height_;
};

using TexturePtr = std::shared_ptr<const Texture>;

// Loads an image file into a texture; null (with a message on stderr) when
// the file is missing or unreadable.
class TextureLoader {
 public:
  virtual ~TextureLoader() = default;
  virtual TexturePtr load(const std::string& path) = 0;
};

// Headless loader: reads only a PNG's header for its size. Other readable
// files (e.g. a JPEG splash) get a texture of size 0 x 0, which is drawn at
// whatever size the app asks for.
class HeaderTextureLoader final : public TextureLoader {
 public:
  TexturePtr load(const std::string& path) override;
};

}  // namespace platform
