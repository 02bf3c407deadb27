#pragma once

#include <string>
#include <string_view>
#include <vector>

// The text keys the app shows, so that a loaded table can be checked for
// completeness and tests can walk every key.
namespace sol {

// The game keys in menu order, upper case as the text keys spell them.
const std::vector<std::string>& textGameKeys();

// The 17 achievement identifiers, upper case as the text keys spell them.
const std::vector<std::string_view>& textAchievementIds();

// Every plain key both tables must hold: the families per game and per
// achievement, the single keys and the 93 rules paragraphs. Composite keys
// are not listed; they resolve through their parts.
std::vector<std::string> requiredTextKeys();

}  // namespace sol
