#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>

namespace sol {

// A short quote of a saved value for a message: its JSON text cut at about
// `limit` bytes (marked "..."). The value is walked without recursion and
// only as far as the quote reaches, so deep nesting or a huge text costs no
// more than a short one.
std::string jsonExcerpt(const nlohmann::json& value, std::size_t limit = 60);

}  // namespace sol
