#pragma once

// Image sheets for the display list, built from a sheet description and its
// atlas, and pictures drawn from them by frame or sequence name.

#include <memory>
#include <string_view>
#include <vector>

#include "app/sheets/sheet_info.h"
#include "platform/display/image_sheet.h"
#include "platform/display/stage.h"

namespace sol {

// A description together with the platform sheet cut from its atlas.
struct BoundSheet {
  std::shared_ptr<const SheetInfo> info;
  std::shared_ptr<const platform::ImageSheet> sheet;

  bool loaded() const { return info && sheet; }
};

// The platform sheet of a description: its frames, 1-based in the same order.
std::shared_ptr<const platform::ImageSheet> newImageSheet(const SheetInfo& info, platform::TexturePtr atlas);

// Every named sequence of a description, as sprites take them.
std::vector<platform::SpriteSequence> spriteSequences(const SheetInfo& info);

// Reads "<base>.json" and "<base>.png" (base without extension); a missing or
// broken file is reported on stderr and gives a sheet whose lookups all fail.
BoundSheet loadBoundSheet(platform::TextureLoader& textures, const std::string& basePath);

// A frame of the sheet drawn width x height, centred on (0, 0) until placed.
// An unknown name is reported and gives a dead handle.
platform::DisplayObject newFrameImage(platform::Stage& stage, platform::DisplayObject parent, const BoundSheet& sheet,
                                      std::string_view frameName, double width, double height);

// A sprite made with all the sheet's sequences, showing frame 1 of the named
// one. An unknown name is reported and gives a dead handle.
platform::DisplayObject newSequenceSprite(platform::Stage& stage, platform::DisplayObject parent,
                                          const BoundSheet& sheet, std::string_view sequenceName);

}  // namespace sol
