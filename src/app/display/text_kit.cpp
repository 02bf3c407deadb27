/*
 * Texts are made here from a font name: imagesOf() loads the font and cuts each of its pages into
 * an image sheet on first use, then answers from its map, so texts of one font share the same
 * sheets.
 */
#include "app/display/text_kit.h"

namespace sol {

// The font folder is built before resourceFolder is moved from; this relies on fontFolder_ being
// declared ahead of fonts_.
TextKit::TextKit(platform::Stage& stage, platform::TextureLoader& textures, std::filesystem::path resourceFolder)
    : stage_(stage),
      textures_(textures),
      fontFolder_(resourceFolder / "fonts"),
      fonts_(Glyphkit::resourceFolder(std::move(resourceFolder))) {}

std::shared_ptr<const FontImages> TextKit::imagesOf(const std::string& fontName) {
  if (const auto it = images_.find(fontName); it != images_.end()) return it->second;
  auto images = std::make_shared<FontImages>();
  images->font = fonts_.loadFont(fontName).font;
  if (images->font) {
    for (const FontPage& page : images->font->pages) {
      std::vector<platform::SheetFrame> frames;
      frames.reserve(page.frames.size());
      for (const FontRect& r : page.frames) frames.push_back({r.x, r.y, r.width, r.height, 0, 0, 0, 0});
      images->pages.push_back(std::make_shared<const platform::ImageSheet>(
          textures_.load((fontFolder_ / page.file).string()), std::move(frames)));
    }
  }
  // An unreadable font is stored too, with no pages, so later texts do not try to load it again.
  return images_.emplace(fontName, std::move(images)).first->second;
}

DisplayText TextKit::newText(const TextOptions& options, platform::DisplayObject parent) {
  return DisplayText(stage_, std::move(parent), imagesOf(options.font), options);
}

}  // namespace sol
