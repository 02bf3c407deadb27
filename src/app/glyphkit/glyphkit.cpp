/*
 * Connects file reading, parsing and text creation. A new text asks loadFont for its font, which
 * is read and parsed on the first request and then kept in the cache under its name.
 */
#include "app/glyphkit/glyphkit.h"

#include <fstream>
#include <iostream>
#include <sstream>

#include "app/glyphkit/fnt_parser.h"

namespace sol {

Glyphkit::Glyphkit(FileReader reader, ErrorSink errors) : reader_(std::move(reader)), errors_(std::move(errors)) {}

Glyphkit::FileReader Glyphkit::resourceFolder(std::filesystem::path folder) {
  return [folder = std::move(folder)](const std::string& relativePath) -> std::optional<std::string> {
    std::ifstream in(folder / relativePath, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
  };
}

void Glyphkit::printToStderr(const std::string& message) { std::cerr << message << '\n'; }

const FontLoad& Glyphkit::loadFont(const std::string& name) {
  // Failed loads are found here too, so a bad font is neither read nor reported again.
  if (const auto it = cache.find(name); it != cache.end()) return it->second;
  const std::string path = "fonts/" + name + ".fnt";
  FontLoad load;
  if (const std::optional<std::string> content = reader_(path)) {
    load = parseFnt(*content, path);
  } else {
    load.error = path + ": cannot read the font file";
  }
  if (!load.ok() && errors_) {
    errors_("font \"" + name + "\" is unusable, its texts stay empty: " + load.error);
  }
  // Later insertions into a std::map leave references to its entries valid, so callers may hold
  // the result while other fonts load.
  return cache.emplace(name, std::move(load)).first->second;
}

BitmapText Glyphkit::newText(const TextOptions& options) { return BitmapText(loadFont(options.font).font, options); }

}  // namespace sol
