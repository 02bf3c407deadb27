/*
 * Sheet descriptions are turned here into platform sheets, images and sprites. loadBoundSheet()
 * pairs a description with the sheet built from it, and the two makers look a name up in the
 * description and then use the result on the sheet. That works only while both number their frames
 * alike, so frames are copied one for one and in order. A failed lookup returns before the stage
 * is touched, leaving no stray object behind.
 */
#include "app/display/sheet_binding.h"

#include <iostream>
#include <string>

namespace sol {

std::shared_ptr<const platform::ImageSheet> newImageSheet(const SheetInfo& info, platform::TexturePtr atlas) {
  std::vector<platform::SheetFrame> frames;
  frames.reserve(info.sheetData.frames.size());
  for (const SheetFrame& f : info.sheetData.frames) {
    frames.push_back({f.x, f.y, f.width, f.height, f.sourceX, f.sourceY, f.sourceWidth, f.sourceHeight});
  }
  return std::make_shared<const platform::ImageSheet>(std::move(atlas), std::move(frames));
}

std::vector<platform::SpriteSequence> spriteSequences(const SheetInfo& info) {
  std::vector<platform::SpriteSequence> sequences;
  sequences.reserve(info.spriteSequence.size());
  for (const SheetSequence& s : info.spriteSequence) sequences.push_back({s.name, s.frames});
  return sequences;
}

BoundSheet loadBoundSheet(platform::TextureLoader& textures, const std::string& basePath) {
  auto info = std::make_shared<const SheetInfo>(loadSheetInfoOrEmpty(basePath + ".json"));
  // The sheet is built while info is still held here; the return below moves it away.
  auto sheet = newImageSheet(*info, textures.load(basePath + ".png"));
  return {std::move(info), std::move(sheet)};
}

platform::DisplayObject newFrameImage(platform::Stage& stage, platform::DisplayObject parent, const BoundSheet& sheet,
                                      std::string_view frameName, double width, double height) {
  // A sheet without a description takes the same path as an unknown name.
  const std::optional<int> index = sheet.info ? sheet.info->getFrameIndex(frameName) : std::nullopt;
  if (!index) {
    std::cerr << "solitaire: the sheet has no frame \"" << frameName << "\"\n";
    return {};
  }
  return stage.newImage(std::move(parent), sheet.sheet, *index, width, height);
}

platform::DisplayObject newSequenceSprite(platform::Stage& stage, platform::DisplayObject parent,
                                          const BoundSheet& sheet, std::string_view sequenceName) {
  if (!sheet.info || !sheet.info->findSequence(sequenceName)) {
    std::cerr << "solitaire: the sheet has no sequence \"" << sequenceName << "\"\n";
    return {};
  }
  const SheetSequence& shown = *sheet.info->findSequence(sequenceName);
  platform::DisplayObject sprite = stage.newSprite(std::move(parent), sheet.sheet, spriteSequences(*sheet.info));
  sprite.setSequence(shown.name);
  // The platform sizes a sprite by its first sequence; the one shown decides.
  if (const auto first = shown.frames.empty() ? std::nullopt : sheet.sheet->frame(shown.frames.front())) {
    sprite.setSize(first->fullWidth(), first->fullHeight());
  }
  return sprite;
}

}  // namespace sol
