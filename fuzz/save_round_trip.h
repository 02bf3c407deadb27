#pragma once

#include <string>
#include <string_view>

namespace sol::fuzz {

// Puts `text` into a fresh documents folder as `fileName` ("data.json" or
// "gcdata.json"), starts from it through loadGame, saves what came back and
// loads that again: the second load must find nothing to set aside and must
// give back the same settings, statistics, deal and achievements.
void loadSaveAndReload(const std::string& fileName, std::string_view text);

}  // namespace sol::fuzz
