#pragma once

// The app's bitmap-font text maker: reads each font and its page images once
// and makes display texts from them.

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "app/display/display_text.h"
#include "app/glyphkit/glyphkit.h"
#include "platform/display/stage.h"
#include "platform/display/texture.h"

namespace sol {

class TextKit {
 public:
  // Fonts are "fonts/NAME.fnt" under the resource folder, their pages beside.
  TextKit(platform::Stage& stage, platform::TextureLoader& textures, std::filesystem::path resourceFolder);

  // A text in `parent` (null: a new top-level layer, to be inserted by the
  // caller). A font that cannot be read is reported once and draws nothing.
  DisplayText newText(const TextOptions& options, platform::DisplayObject parent = {});

  Glyphkit& fonts() { return fonts_; }

 private:
  std::shared_ptr<const FontImages> imagesOf(const std::string& fontName);

  platform::Stage& stage_;
  platform::TextureLoader& textures_;
  std::filesystem::path fontFolder_;
  Glyphkit fonts_;
  std::map<std::string, std::shared_ptr<const FontImages>> images_;
};

}  // namespace sol
