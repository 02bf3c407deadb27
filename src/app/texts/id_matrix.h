#pragma once

#include <string>
#include <string_view>
#include <vector>

// The rules text of each game is assembled from shared paragraphs, so a rule
// common to several games is written once. The table is the same for every
// language.
namespace sol {

// The ordered part keys of a composite key, or null for any other key. The
// list lives as long as the program.
const std::vector<std::string>* checkIDMatrix(std::string_view key);

// Every composite key, in menu order of the games.
std::vector<std::string> compositeKeys();

}  // namespace sol
