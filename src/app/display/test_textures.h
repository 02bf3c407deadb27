#pragma once

#include <memory>
#include <string>

#include "platform/display/texture.h"

namespace sol::testing {

// Hands out textures of a fixed size for any path, so tests need no files.
class FixedSizeTextures final : public platform::TextureLoader {
 public:
  platform::TexturePtr load(const std::string& path) override {
    return std::make_shared<const platform::Texture>(path, 256, 256);
  }
};

}  // namespace sol::testing
