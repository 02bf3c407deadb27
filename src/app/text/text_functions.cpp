/*
 * Wraps, shortens and formats text for display. cutString takes one line per pass from the front
 * of the remaining text, ending it at a marker or where wrappedLineLength says; that and
 * shortenString both rely on utf8CutPosition to keep characters whole.
 */
#include "app/text/text_functions.h"

#include <algorithm>
#include <cstdio>

namespace sol {
namespace {

constexpr std::string_view kBreakMarker = "|n|";
constexpr std::size_t kMaxLines = 201;

bool isContinuationByte(char c) {
  // UTF-8 continuation bytes have the form 10xxxxxx.
  return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U;
}

bool isBreakAfter(char c) { return c == ' ' || c == ',' || c == '.'; }

// Length of the next line taken from `rest` by plain wrapping (no marker).
std::size_t wrappedLineLength(std::string_view rest, std::size_t n) {
  if (rest.size() <= n) {
    return rest.size();
  }
  // Searches backwards for the last break that fits: "abc def" at 5 gives 4, so the space stays on
  // the first line.
  for (std::size_t end = n; end > 0; --end) {
    if (isBreakAfter(rest[end - 1])) {
      return end;
    }
  }
  const std::size_t cut = utf8CutPosition(rest, n);
  if (cut > 0) {
    return cut;
  }
  // A single character wider than the line: take it whole rather than loop.
  std::size_t end = 1;
  while (end < rest.size() && isContinuationByte(rest[end])) {
    ++end;
  }
  return end;
}

}  // namespace

std::size_t utf8CutPosition(std::string_view text, std::size_t n) {
  if (n >= text.size()) {
    return text.size();
  }
  std::size_t cut = n;
  // `cut` is below the size here, so the index is valid.
  while (cut > 0 && isContinuationByte(text[cut])) {
    --cut;
  }
  return cut;
}

std::string cutString(std::string_view text, std::size_t n) {
  // A width of 0 becomes 1.
  n = std::max<std::size_t>(n, 1);
  std::string result;
  std::string_view rest = text;
  std::size_t lines = 0;
  while (!rest.empty() && lines < kMaxLines) {
    const std::size_t marker = rest.find(kBreakMarker);
    // A marker starting at `n` or later waits for a later pass; the wrapped line ends before it,
    // so it is never split.
    if (marker != std::string_view::npos && marker < n) {
      result.append(rest.substr(0, marker));
      rest.remove_prefix(marker + kBreakMarker.size());
    } else {
      const std::size_t length = wrappedLineLength(rest, n);
      result.append(rest.substr(0, length));
      rest.remove_prefix(length);
    }
    result.push_back('\n');
    ++lines;
  }
  return result;
}

std::string shortenString(std::string_view text, std::size_t n) {
  if (text.size() <= n) {
    return std::string(text);
  }
  // The suffix comes on top of the limit, so the result may have n + 5 bytes.
  std::string result(text.substr(0, utf8CutPosition(text, n)));
  result.append("(...)");
  return result;
}

std::string returnFormattedTime(long long seconds) {
  seconds = std::max(seconds, 0LL);
  // 36061 splits into 10 hours, 1 minute and 1 second: "10:01:01".
  const long long hours = seconds / 3600;
  const long long minutes = (seconds % 3600) / 60;
  const long long rest = seconds % 60;
  char buffer[48];
  if (hours > 0) {
    std::snprintf(buffer, sizeof buffer, "%lld:%02lld:%02lld", hours, minutes, rest);
  } else {
    std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", minutes, rest);
  }
  return buffer;
}

}  // namespace sol
