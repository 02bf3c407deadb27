/*
 * Takes card names such as "c10_D" apart as plain text, without building a Card. returnCardValue
 * reads the part between the first character and the first underscore, while colour and suit look
 * only at the last character. These three do not check the rest of the name; isCardName is the
 * strict test of the whole form.
 */
#include "records/card_functions.h"

#include <array>
#include <charconv>

namespace sol {
namespace {

struct NamedValue {
  std::string_view text;
  int value;
};

constexpr std::array<NamedValue, 4> kFaceValues{{{"A", 1}, {"J", 11}, {"Q", 12}, {"K", 13}}};

// For "c10_H" the underscore is at index 3, so two characters from index 1 give "10". An empty
// result means that there is no value part.
std::string_view valueText(std::string_view name) {
  const auto underscore = name.find('_');
  if (name.size() < 2 || underscore == std::string_view::npos || underscore < 1) {
    return {};
  }
  return name.substr(1, underscore - 1);
}

}  // namespace

int returnCardValue(std::string_view name) {
  const std::string_view text = valueText(name);
  for (const auto& face : kFaceValues) {
    if (text == face.text) {
      return face.value;
    }
  }
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be digits: an empty text or one too large for an int sets the error, and
  // "1x" stops before its end. Each of these gives 0.
  if (error != std::errc{} || end != text.data() + text.size()) {
    return 0;
  }
  return value;
}

std::string_view returnCardColor(std::string_view name) {
  return name.ends_with('S') || name.ends_with('W') ? "black" : "red";
}

char returnCardSuit(std::string_view name) { return name.empty() ? '\0' : name.back(); }

bool isCardName(std::string_view name) {
  constexpr std::array<std::string_view, 13> kValues{"A", "2", "3", "4", "5", "6", "7",
                                                     "8", "9", "10", "J", "Q", "K"};
  constexpr std::string_view kSuits = "DHSW";
  // The length test comes first because name[size - 2] needs at least two characters; four is the
  // shortest name, as in "cA_D".
  if (name.size() < 4 || name.front() != 'c' || name[name.size() - 2] != '_' ||
      kSuits.find(returnCardSuit(name)) == std::string_view::npos) {
    return false;
  }
  const std::string_view value = name.substr(1, name.size() - 3);
  for (const auto candidate : kValues) {
    if (value == candidate) {
      return true;
    }
  }
  return false;
}

}  // namespace sol
