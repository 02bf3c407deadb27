/*
 * Builds a BitmapFont from the text of a font description, line by line. Each line is split into a
 * tag and its pairs, the tag picks a reader, and the reader writes straight into the font under
 * construction. Order matters: a character with a picture must come after the page line it names,
 * because its frame is appended to that page. Requirements on the font as a whole are checked
 * after the last line. Problems found on the way travel as FntError to parseFnt, which drops the
 * half-built font and returns a message instead.
 */
#include "app/glyphkit/fnt_parser.h"

#include <charconv>
#include <cstdlib>
#include <cstddef>
#include <map>
#include <optional>
#include <stdexcept>

#include "app/glyphkit/utf8.h"

namespace sol {
namespace {

// A generous bound that keeps a corrupt page id from allocating wildly.
constexpr long kMaxPages = 256;

bool isKeyChar(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

void skipSpaces(std::string_view& rest) {
  while (!rest.empty() && isSpace(rest.front())) rest.remove_prefix(1);
}

std::string takeKey(std::string_view& rest) {
  std::size_t n = 0;
  while (n < rest.size() && isKeyChar(rest[n])) ++n;
  std::string key(rest.substr(0, n));
  rest.remove_prefix(n);
  return key;
}

std::string takeValue(std::string_view& rest) {
  // A quote with no closing partner falls through to the plain branch, where the value keeps the
  // quote and ends at the first white space.
  if (!rest.empty() && rest.front() == '"') {
    const std::size_t close = rest.find('"', 1);
    if (close != std::string_view::npos) {
      std::string value(rest.substr(1, close - 1));
      rest.remove_prefix(close + 1);
      return value;
    }
  }
  std::size_t n = 0;
  while (n < rest.size() && !isSpace(rest[n])) ++n;
  std::string value(rest.substr(0, n));
  rest.remove_prefix(n);
  return value;
}

// Thrown inside the parser only; parseFnt turns it into a FontLoad error.
struct FntError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using Pairs = std::map<std::string, std::string>;

long wholeNumber(const Pairs& pairs, const std::string& key, std::optional<long> fallback = std::nullopt) {
  const auto it = pairs.find(key);
  if (it == pairs.end()) {
    // The fallback covers an absent key only; a key that is present with a malformed value still
    // throws.
    if (fallback) return *fallback;
    throw FntError("missing '" + key + "'");
  }
  long value = 0;
  const std::string& text = it->second;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Parsing stops at the first character that cannot belong to the number, so reaching the end is
  // what rejects "12px". Empty text and values too large for long are caught through ec.
  if (ec != std::errc() || ptr != end) throw FntError("'" + key + "' is not a whole number: \"" + text + "\"");
  return value;
}

int intField(const Pairs& pairs, const std::string& key, std::optional<long> fallback = std::nullopt) {
  const long value = wholeNumber(pairs, key, fallback);
  // The bound makes the cast to int lossless and lets finish take the absolute value of the size
  // without overflow.
  if (value < -1000000 || value > 1000000) throw FntError("'" + key + "' is out of range");
  return static_cast<int>(value);
}

Pairs toMap(const FntLine& line) {
  Pairs pairs;
  // A key repeated on one line keeps its last value.
  for (const auto& [key, value] : line.pairs) pairs[key] = value;
  return pairs;
}

void readPage(BitmapFont& font, const Pairs& pairs) {
  const long id = wholeNumber(pairs, "id");
  if (id < 0 || id >= kMaxPages) throw FntError("page id out of range");
  const auto file = pairs.find("file");
  if (file == pairs.end() || file->second.empty()) throw FntError("page without 'file'");
  const auto index = static_cast<std::size_t>(id);
  // Pages may arrive in any order. If id 2 comes first, entries 0 and 1 are created with an empty
  // file, which readChar takes as not declared.
  if (font.pages.size() <= index) font.pages.resize(index + 1);
  font.pages[index].file = file->second;
}

char32_t codePointField(const Pairs& pairs, const std::string& key) {
  const long id = wholeNumber(pairs, key);
  if (id < 0 || id > 0x10FFFF) throw FntError("'" + key + "' is not a character code");
  return static_cast<char32_t>(id);
}

void readChar(BitmapFont& font, const Pairs& pairs) {
  FontChar ch;
  ch.id = codePointField(pairs, "id");
  ch.letter = utf8::fromCodePoint(ch.id);
  ch.rect = {intField(pairs, "x", 0), intField(pairs, "y", 0), intField(pairs, "width", 0), intField(pairs, "height", 0)};
  ch.xoffset = intField(pairs, "xoffset", 0);
  ch.yoffset = intField(pairs, "yoffset", 0);
  ch.xadvance = intField(pairs, "xadvance");
  const long page = wholeNumber(pairs, "page", 0);
  // A character without a picture skips the page check, yet its page value must still be a whole
  // number if given.
  if (ch.hasPicture()) {
    if (page < 0 || static_cast<std::size_t>(page) >= font.pages.size() || font.pages[static_cast<std::size_t>(page)].file.empty())
      throw FntError("char refers to page " + std::to_string(page) + ", which no page line declares before it");
    ch.page = static_cast<std::size_t>(page);
    auto& frames = font.pages[ch.page].frames;
    // The frame index is the size before the push below, so the first picture on a page gets frame
    // 0. Swapping the two statements would shift each index by one.
    font.sprites[ch.id] = {ch.page, frames.size()};
    frames.push_back(ch.rect);
  }
  font.chars[ch.id] = std::move(ch);
}

void readKerning(BitmapFont& font, const Pairs& pairs) {
  font.kernings[{codePointField(pairs, "first"), codePointField(pairs, "second")}] = intField(pairs, "amount");
}

void readLine(BitmapFont& font, const FntLine& line) {
  // Both tags fill one map, so a key found in both keeps the later value. Tags not listed here,
  // and the empty tag of a blank line, are ignored.
  if (line.tag == "info" || line.tag == "common") {
    for (const auto& [key, value] : line.pairs) font.info[key] = value;
  } else if (line.tag == "page") {
    readPage(font, toMap(line));
  } else if (line.tag == "char") {
    readChar(font, toMap(line));
  } else if (line.tag == "kerning") {
    readKerning(font, toMap(line));
  }
}

// What the layout needs beyond the lines themselves.
void finish(BitmapFont& font) {
  // A negative size counts by its magnitude: size=-20 gives 20.
  font.size = std::abs(intField(font.info, "size"));
  font.lineHeight = intField(font.info, "lineHeight");
  if (font.size == 0) throw FntError("'size' is 0");
  if (font.lineHeight <= 0) throw FntError("'lineHeight' must be above 0");
  // The layout raises glyphs by a share of the height of "Z" and moves the star by the advance of
  // the space, so a font must define both.
  if (!font.findChar(U'Z')) throw FntError("the font defines no \"Z\"");
  if (!font.findChar(U' ')) throw FntError("the font defines no space");
}

}  // namespace

FntLine splitFntLine(std::string_view rest) {
  FntLine line;
  skipSpaces(rest);
  line.tag = takeKey(rest);
  skipSpaces(rest);
  while (!rest.empty()) {
    // The pair is read from a copy, and rest moves on only once the pair is complete. Each round
    // consumes at least a key and its "=", so the loop ends.
    std::string_view probe = rest;
    std::string key = takeKey(probe);
    if (key.empty() || probe.empty() || probe.front() != '=') break;
    probe.remove_prefix(1);
    std::string value = takeValue(probe);
    skipSpaces(probe);
    line.pairs.emplace_back(std::move(key), std::move(value));
    rest = probe;
  }
  return line;
}

FontLoad parseFnt(std::string_view content, std::string_view sourceName) {
  auto font = std::make_shared<BitmapFont>();
  std::size_t lineNumber = 0;
  try {
    while (!content.empty()) {
      ++lineNumber;
      const std::size_t end = content.find('\n');
      const std::string_view text = content.substr(0, end);
      content.remove_prefix(end == std::string_view::npos ? content.size() : end + 1);
      readLine(*font, splitFntLine(text));
    }
    lineNumber = 0;
    finish(*font);
  } catch (const FntError& e) {
    std::string where(sourceName);
    if (lineNumber > 0) where += " line " + std::to_string(lineNumber);
    return {nullptr, where + ": " + e.what()};
  }
  return {std::move(font), {}};
}

}  // namespace sol
