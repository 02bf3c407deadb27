/*
 * Converts between UTF-8 bytes and code points. Decoding checks one sequence at a time and
 * replaces what is malformed, consuming a single byte so that the walk resumes at the very next
 * one. Encoding picks the shortest form by the size of the value.
 */
#include "app/glyphkit/utf8.h"

#include <cstddef>
#include <cstdint>

namespace sol::utf8 {
namespace {

bool isCodePoint(char32_t cp) { return cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF); }

std::uint8_t byteAt(std::string_view text, std::size_t i) { return static_cast<std::uint8_t>(text[i]); }

bool isContinuation(std::uint8_t byte) { return (byte & 0xC0U) == 0x80U; }

// Length of the sequence a lead byte starts (0 for a byte that cannot lead).
std::size_t sequenceLength(std::uint8_t lead) {
  if (lead < 0x80U) return 1;
  if ((lead & 0xE0U) == 0xC0U) return 2;
  if ((lead & 0xF0U) == 0xE0U) return 3;
  if ((lead & 0xF8U) == 0xF0U) return 4;
  return 0;
}

char32_t smallestOfLength(std::size_t length) {
  // The length is used directly as index. decodeAt asks only for lengths 2 to 4, so the first two
  // entries are padding.
  constexpr char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
  return smallest[length];
}

// Decodes the sequence at i, or returns the replacement character when it is
// malformed; length receives the bytes consumed.
char32_t decodeAt(std::string_view text, std::size_t i, std::size_t& length) {
  const std::uint8_t lead = byteAt(text, i);
  const std::size_t n = sequenceLength(lead);
  // Set before the checks, so each early return below consumes exactly one byte.
  length = 1;
  if (n == 0 || i + n > text.size()) return kReplacement;
  if (n == 1) return lead;
  // The mask keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07 for
  // four.
  char32_t cp = lead & (0x7FU >> n);
  for (std::size_t k = 1; k < n; ++k) {
    const std::uint8_t next = byteAt(text, i + k);
    if (!isContinuation(next)) return kReplacement;
    cp = (cp << 6) | (next & 0x3FU);
  }
  // The bytes C0 AF decode to 0x2F, which is below 0x80 and so refused as overlong.
  if (cp < smallestOfLength(n) || !isCodePoint(cp)) return kReplacement;
  length = n;
  return cp;
}

char toByte(char32_t value) { return static_cast<char>(static_cast<unsigned char>(value & 0xFFU)); }

}  // namespace

std::string fromCodePoint(char32_t cp) {
  if (!isCodePoint(cp)) cp = kReplacement;
  std::string out;
  if (cp < 0x80) {
    out += toByte(cp);
  } else if (cp < 0x800) {
    // For U+00F3 the upper bits give C3 and the lower six give B3.
    out += toByte(0xC0U | (cp >> 6));
    out += toByte(0x80U | (cp & 0x3FU));
  } else if (cp < 0x10000) {
    out += toByte(0xE0U | (cp >> 12));
    out += toByte(0x80U | ((cp >> 6) & 0x3FU));
    out += toByte(0x80U | (cp & 0x3FU));
  } else {
    out += toByte(0xF0U | (cp >> 18));
    out += toByte(0x80U | ((cp >> 12) & 0x3FU));
    out += toByte(0x80U | ((cp >> 6) & 0x3FU));
    out += toByte(0x80U | (cp & 0x3FU));
  }
  return out;
}

std::vector<char32_t> codePoints(std::string_view text) {
  std::vector<char32_t> out;
  // Each code point takes at least one byte, so the byte count is enough room.
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t length = 1;
    out.push_back(decodeAt(text, i, length));
    i += length;
  }
  return out;
}

}  // namespace sol::utf8
