#pragma once

#include <string_view>

namespace sol {

// 1 for "A" up to 13 for "K"; 0 for a text that is not a card name.
int returnCardValue(std::string_view name);
// "black" for the suits "S" and "W", "red" otherwise.
std::string_view returnCardColor(std::string_view name);
// The suit letter: the last character of the name ('\0' for an empty text).
char returnCardSuit(std::string_view name);
// True for the 52 names "cA_D" .. "cK_W".
bool isCardName(std::string_view name);

}  // namespace sol
