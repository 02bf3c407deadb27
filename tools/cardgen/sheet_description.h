#pragma once

#include <string>

#include "sheet_layout.h"

namespace sol::cardgen {

// The sheet description the app reads beside the atlas: every card frame is
// untrimmed, and card sheets have no sequences.
std::string sheetDescriptionJson(const SheetLayout& layout);

}  // namespace sol::cardgen
