#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Shared text and clock helpers. Texts are UTF-8 and every length counts
// bytes, but no cut ever falls inside a multi-byte character.
namespace sol {

// Word-wraps `text` into lines of at most `n` bytes (the line feed not
// counted), each ended by "\n". A line breaks after the last space, comma or
// full stop that fits; "|n|" forces a break once it lies within the first `n`
// bytes of what is left. At most 201 lines are produced; the rest is dropped.
std::string cutString(std::string_view text, std::size_t n);

// `text` itself when it has at most `n` bytes, else its first `n` bytes
// (moved back to a character boundary) followed by "(...)".
std::string shortenString(std::string_view text, std::size_t n);

// Whole seconds as "mm:ss", or "h:mm:ss" once there are hours.
std::string returnFormattedTime(long long seconds);

// The largest cut of at most `n` bytes that does not split a UTF-8 character.
std::size_t utf8CutPosition(std::string_view text, std::size_t n);

}  // namespace sol
