/*
 * Reads a JSON atlas description into a SheetInfo and answers lookups by frame or sequence name.
 * loadSheetInfo fetches the text, parseSheetInfo parses it and readSheet checks it piece by piece;
 * a helper that meets bad data throws, and parseSheetInfo turns that into an error text. The atlas
 * size is read before the frames and the frames before the sequences, because each is checked
 * against what came before.
 */
#include "app/sheets/sheet_info.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace sol {

namespace {

using nlohmann::json;

// Refuses text and fractions, even "8" or 8.0. The upper limit also keeps sums such as x + width
// in checkInside far within the range of int.
int wholeNumber(const json& object, const char* key, int minimum) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_number_integer()) {
    throw std::runtime_error(std::string("\"") + key + "\" is missing or not a whole number");
  }
  const auto value = it->get<long long>();
  if (value < minimum || value > 1'000'000) {
    throw std::runtime_error(std::string("\"") + key + "\" is out of range");
  }
  return static_cast<int>(value);
}

// The result refers into object, so it must not outlive the parsed JSON.
const json& member(const json& object, const char* key, json::value_t type) {
  const auto it = object.find(key);
  if (it == object.end() || it->type() != type) {
    throw std::runtime_error(std::string("\"") + key + "\" is missing or of the wrong type");
  }
  return *it;
}

// Edges may touch the border: in an atlas 2048 wide, x 1888 with width 160 ends at exactly 2048
// and passes.
void checkInside(const SheetFrame& f, const SheetData& data) {
  if (f.width == 0 || f.height == 0 || f.x + f.width > data.sheetContentWidth ||
      f.y + f.height > data.sheetContentHeight) {
    throw std::runtime_error("frame \"" + f.name + "\" lies outside the atlas");
  }
  // The stored part must fit the source picture at its offset: sourceX 3 with width 10 needs a
  // sourceWidth of at least 13.
  if (f.sourceX + f.width > f.sourceWidth || f.sourceY + f.height > f.sourceHeight) {
    throw std::runtime_error("frame \"" + f.name + "\" is larger than its source picture");
  }
}

SheetFrame readFrame(const json& entry, const SheetData& data) {
  if (!entry.is_object()) throw std::runtime_error("a frame is not an object");
  SheetFrame f;
  f.name = member(entry, "name", json::value_t::string).get<std::string>();
  if (f.name.empty()) throw std::runtime_error("a frame has an empty name");
  f.x = wholeNumber(entry, "x", 0);
  f.y = wholeNumber(entry, "y", 0);
  f.width = wholeNumber(entry, "width", 1);
  f.height = wholeNumber(entry, "height", 1);
  f.sourceX = wholeNumber(entry, "sourceX", 0);
  f.sourceY = wholeNumber(entry, "sourceY", 0);
  f.sourceWidth = wholeNumber(entry, "sourceWidth", 1);
  f.sourceHeight = wholeNumber(entry, "sourceHeight", 1);
  checkInside(f, data);
  return f;
}

// frameCount must be the final number of frames: with 56 of them, 1 to 56 are accepted. The range
// is checked as long long before narrowing to int. time and loopCount may be absent and then count
// as 0, but a bad value is still refused.
SheetSequence readSequence(const json& entry, std::size_t frameCount) {
  if (!entry.is_object()) throw std::runtime_error("a sequence is not an object");
  SheetSequence s;
  s.name = member(entry, "name", json::value_t::string).get<std::string>();
  for (const auto& index : member(entry, "frames", json::value_t::array)) {
    if (!index.is_number_integer() || index.get<long long>() < 1 ||
        index.get<long long>() > static_cast<long long>(frameCount)) {
      throw std::runtime_error("sequence \"" + s.name + "\" names a frame the sheet lacks");
    }
    s.frames.push_back(index.get<int>());
  }
  if (s.frames.empty()) throw std::runtime_error("sequence \"" + s.name + "\" has no frames");
  s.time = entry.contains("time") ? wholeNumber(entry, "time", 0) : 0;
  s.loopCount = entry.contains("loopCount") ? wholeNumber(entry, "loopCount", 0) : 0;
  return s;
}

SheetInfo readSheet(const json& root) {
  if (!root.is_object()) throw std::runtime_error("the description is not a JSON object");
  SheetData data;
  data.sheetContentWidth = wholeNumber(root, "sheetContentWidth", 1);
  data.sheetContentHeight = wholeNumber(root, "sheetContentHeight", 1);
  for (const auto& entry : member(root, "frames", json::value_t::array)) {
    data.frames.push_back(readFrame(entry, data));
    const auto n = data.frames.size();
    // Strictly ascending neighbours prove the whole list both sorted and free of repeats. The
    // order is by byte, not by number: c10_D comes before c2_D because 1 sorts before 2.
    if (n > 1 && !(data.frames[n - 2].name < data.frames[n - 1].name)) {
      throw std::runtime_error("frame \"" + data.frames[n - 1].name +
                               "\" is out of byte order or repeated");
    }
  }
  std::vector<SheetSequence> sequences;
  if (root.contains("sequences")) {
    for (const auto& entry : member(root, "sequences", json::value_t::array)) {
      sequences.push_back(readSequence(entry, data.frames.size()));
    }
  }
  return SheetInfo(std::move(data), std::move(sequences));
}

}  // namespace

SheetInfo::SheetInfo(SheetData data, std::vector<SheetSequence> sequences)
    : sheetData(std::move(data)), spriteSequence(std::move(sequences)) {
  // Reads the member, as data has been moved from by now. A repeated name would keep its first
  // index; readSheet refuses those, but this constructor does not check.
  for (std::size_t i = 0; i < sheetData.frames.size(); ++i) {
    frameIndex.emplace(sheetData.frames[i].name, static_cast<int>(i + 1));
  }
}

std::optional<int> SheetInfo::getFrameIndex(std::string_view name) const {
  const auto it = frameIndex.find(name);
  if (it == frameIndex.end()) return std::nullopt;
  return it->second;
}

// The pointer leads into this sheet's own list, so it holds only while the sheet lives and the
// list is unchanged. Sequence names are not checked for repeats; the first match wins.
const SheetSequence* SheetInfo::findSequence(std::string_view name) const {
  for (const auto& sequence : spriteSequence) {
    if (sequence.name == name) return &sequence;
  }
  return nullptr;
}

const SheetFrame* SheetInfo::findFrame(std::string_view name) const {
  const auto index = getFrameIndex(name);
  if (!index) return nullptr;
  return &sheetData.frames[static_cast<std::size_t>(*index - 1)];
}

SheetLoadResult parseSheetInfo(std::string_view text) {
  SheetLoadResult result;
  try {
    // Assigned only once everything has been read, so a failure leaves sheet empty, not half
    // filled. JSON syntax errors derive from std::exception too and end in the same catch.
    result.sheet = readSheet(json::parse(text));
  } catch (const std::exception& e) {
    result.error = e.what();
  }
  return result;
}

SheetLoadResult loadSheetInfo(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {std::nullopt, "cannot open sheet description " + path};
  std::ostringstream text;
  text << in.rdbuf();
  auto result = parseSheetInfo(text.str());
  // The path goes in front because the inner message does not know which file the text came from.
  if (!result.sheet) result.error = "sheet description " + path + ": " + result.error;
  return result;
}

SheetInfo loadSheetInfoOrEmpty(const std::string& path) {
  auto result = loadSheetInfo(path);
  if (result.sheet) return std::move(*result.sheet);
  std::cerr << "solitaire: " << result.error << "; its pictures will be missing\n";
  return {};
}

}  // namespace sol
