#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "app/glyphkit/bitmap_font.h"
#include "app/glyphkit/bitmap_text.h"

namespace sol {

// Bitmap-font text: reads each font once and makes texts from it.
class Glyphkit {
 public:
  // Reads a resource file by its relative path ("fonts/NAME.fnt"); nullopt
  // when it cannot be read.
  using FileReader = std::function<std::optional<std::string>(const std::string& relativePath)>;
  // Receives one message per font that cannot be used.
  using ErrorSink = std::function<void(const std::string& message)>;

  explicit Glyphkit(FileReader reader, ErrorSink errors = printToStderr);

  static FileReader resourceFolder(std::filesystem::path folder);
  static void printToStderr(const std::string& message);

  // The font of a name, read on first use. A missing or malformed file is
  // reported once and remembered, and every text of it draws nothing.
  const FontLoad& loadFont(const std::string& name);

  BitmapText newText(const TextOptions& options);

  // Font name to what reading it gave, for the life of the process.
  std::map<std::string, FontLoad> cache;

 private:
  FileReader reader_;
  ErrorSink errors_;
};

}  // namespace sol
