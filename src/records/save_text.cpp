/*
 * Repairs damaged save text so that one bad value does not cost the whole document. A single
 * forward pass copies the text into a buffer, swapping unusable bytes, texts and numbers for
 * harmless ones, and nlohmann then parses the copy. Broken structure is copied as it stands and
 * still fails the parse. Repairs are tallied by kind and reported with offsets into the input, not
 * the copy.
 */
#include "records/save_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace sol {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the well-formed UTF-8 sequence at `at` (RFC 3629), or 0.
std::size_t sequenceLength(std::string_view text, std::size_t at) {
  // Reading past the end gives 0, which no range below accepts, so a sequence cut off by the end
  // of the text is rejected.
  const auto byte = [&](std::size_t i) {
    return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : static_cast<unsigned char>(0);
  };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // Only the second byte has a narrowed range: after E0 it shuts out overlong forms, after ED
    // the surrogates (ED A0 80 would be U+D800). F0 and F4 below likewise bar overlong forms and
    // values above U+10FFFF.
    low = static_cast<unsigned char>(lead == 0xE0 ? 0xA0 : 0x80);
    high = static_cast<unsigned char>(lead == 0xED ? 0x9F : 0xBF);
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    low = static_cast<unsigned char>(lead == 0xF0 ? 0x90 : 0x80);
    high = static_cast<unsigned char>(lead == 0xF4 ? 0x8F : 0xBF);
  } else {
    return 0;
  }
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (!isContinuation(byte(i))) return 0;
  }
  return length;
}

// The value of four hex digits at `at`, or -1.
long hexQuad(std::string_view text, std::size_t at) {
  if (at + 4 > text.size()) return -1;
  long value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    const char c = text[at + i];
    const int digit = c >= '0' && c <= '9' ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
    if (digit < 0) return -1;
    value = value * 16 + digit;
  }
  return value;
}

// The length of the well-formed escape at `at` (a backslash), or 0.
std::size_t escapeLength(std::string_view text, std::size_t at) {
  if (at + 1 >= text.size()) return 0;
  const char kind = text[at + 1];
  if (std::string_view("\"\\/bfnrt").find(kind) != std::string_view::npos) return 2;
  if (kind != 'u') return 0;
  const long unit = hexQuad(text, at + 2);
  if (unit < 0 || (unit >= 0xDC00 && unit <= 0xDFFF)) return 0;
  if (unit < 0xD800 || unit > 0xDBFF) return 6;
  // A high surrogate needs its low half.
  const bool pair = at + 7 < text.size() && text[at + 6] == '\\' && text[at + 7] == 'u';
  const long second = pair ? hexQuad(text, at + 8) : -1;
  return second >= 0xDC00 && second <= 0xDFFF ? 12 : 0;
}

bool isJsonSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
// Deliberately looser than JSON's number grammar: a token such as "1-2" is copied whole and left
// for the parser to refuse.
bool isNumberChar(char c) {
  return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E';
}

// How often one kind of damage was met, and where first.
struct Tally {
  std::size_t count = 0;
  std::size_t first = 0;
  std::size_t firstSize = 0;

  void note(std::size_t at, std::size_t size = 0) {
    if (count++ == 0) {
      first = at;
      firstSize = size;
    }
  }
};

// One pass over the text that copies what the JSON parser can take and
// repairs, value by value, what it could not.
class Scanner {
 public:
  // The reservation stops at 1 MiB, so a huge input does not claim its full size up front; the
  // buffer still grows if needed.
  explicit Scanner(std::string_view text) : text_(text) { out_.reserve(std::min(text.size(), std::size_t{1} << 20)); }

  SaveText run() {
    scanFirstValue();
    SaveText result;
    report(result.problems);
    // With exceptions off, a syntax error comes back as a discarded value. The problems are
    // already filled in by then, so they survive a failed parse.
    nlohmann::json document = nlohmann::json::parse(out_, nullptr, false);
    if (!document.is_discarded() && document.is_object()) {
      result.document = std::move(document);
    }
    return result;
  }

 private:
  // Up to the end of the first complete record or list; the rest is junk.
  void scanFirstValue() {
    // Counts open brackets without matching their kinds: {"a":[1]}xx goes 1, 2, 1, 0 and stops
    // before xx. Brackets inside texts do not count, since scanString consumes those whole.
    long depth = 0;
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (c == '"') {
        scanString();
        continue;
      }
      if (c == '-' || (c >= '0' && c <= '9')) {
        scanNumber();
        continue;
      }
      out_ += c;
      ++at_;
      if (c == '{' || c == '[') {
        ++depth;
      } else if ((c == '}' || c == ']') && --depth == 0) {
        noteJunk();
        return;
      }
    }
  }

  // Trailing white space alone is no damage, but once anything else follows, the reported size
  // includes the space before it.
  void noteJunk() {
    for (std::size_t i = at_; i < text_.size(); ++i) {
      if (!isJsonSpace(text_[i])) {
        junk_.note(at_, text_.size() - at_);
        return;
      }
    }
  }

  void scanString() {
    const std::size_t start = at_;
    // Remembered so that a text found to be too long can be cut out of the buffer again.
    const std::size_t outStart = out_.size();
    bool keep = true;
    bool hadBadBytes = false;
    const auto copy = [&](std::string_view part) {
      if (keep) out_ += part;
    };
    copy("\"");
    ++at_;
    while (at_ < text_.size()) {
      const auto c = static_cast<unsigned char>(text_[at_]);
      if (c == '"') {
        ++at_;
        break;
      }
      // Counts input bytes, escapes included. The closing quote is checked first, so a text of
      // exactly the limit is kept. After a drop the loop still runs on to that quote, or the rest
      // of the text would be scanned as structure.
      if (keep && at_ - start - 1 >= kMostSavedTextBytes) {
        keep = false;
        out_.resize(outStart);
      }
      std::size_t length = 1;
      if (c == '\\') {
        // Taking an escape as one unit keeps an escaped quote from ending the text.
        length = escapeLength(text_, at_);
      } else if (c >= 0x80) {
        length = sequenceLength(text_, at_);
      } else if (c < 0x20) {
        length = 0;
      }
      // Only one byte is skipped, and the next is judged afresh: in "\q" the backslash is replaced
      // and the q kept.
      if (length == 0) {
        copy(kReplacement);
        hadBadBytes = true;
        ++at_;
      } else {
        copy(text_.substr(at_, length));
        at_ += length;
      }
    }
    // Counted once per text, however many bytes were replaced.
    if (hadBadBytes) badBytes_.note(start);
    // A text cut off by the end of input is closed here too, but the brackets around it stay open
    // and the parse fails.
    if (keep) {
      copy("\"");
    } else {
      out_ += "\"\"";
      longTexts_.note(start, at_ - start);
    }
  }

  void scanNumber() {
    const std::size_t start = at_;
    while (at_ < text_.size() && isNumberChar(text_[at_])) ++at_;
    const std::string_view token = text_.substr(start, at_ - start);
    // The length test comes first, so an overlong token is never copied for strtod, which needs a
    // terminated string. 1e999 becomes infinite and is written as null; left in, it would make the
    // parser give up on the whole text.
    const bool fits = token.size() <= kMostNumberBytes && std::isfinite(std::strtod(std::string(token).c_str(), nullptr));
    if (fits) {
      out_ += token;
    } else {
      out_ += "null";
      numbers_.note(start, token.size());
    }
  }

  void report(Problems& problems) const {
    const auto at = [](std::size_t offset) { return "at byte " + std::to_string(offset); };
    if (badBytes_.count > 0) {
      problems.push_back(std::to_string(badBytes_.count) + " text(s) held bytes that are not UTF-8 (the first " +
                         at(badBytes_.first) + "); they are read with those bytes replaced");
    }
    if (longTexts_.count > 0) {
      problems.push_back(std::to_string(longTexts_.count) + " text(s) longer than any save holds (the first " +
                         at(longTexts_.first) + ", " + std::to_string(longTexts_.firstSize) +
                         " bytes) are read as \"\"");
    }
    if (numbers_.count > 0) {
      problems.push_back(std::to_string(numbers_.count) + " number(s) that no save writes (the first " +
                         at(numbers_.first) + ") are read as null");
    }
    if (junk_.count > 0) {
      // Junk is noted at most once, as scanning ends there, so firstSize is the full size.
      problems.push_back(std::to_string(junk_.firstSize) + " bytes after the end of the record (from byte " +
                         std::to_string(junk_.first) + ") are left unread");
    }
  }

  // A view only: the caller's text must outlive the scanner.
  std::string_view text_;
  std::size_t at_ = 0;
  std::string out_;
  Tally badBytes_;
  Tally longTexts_;
  Tally numbers_;
  Tally junk_;
};

}  // namespace

SaveText decodeSaveText(std::string_view text) { return Scanner(text).run(); }

}  // namespace sol
