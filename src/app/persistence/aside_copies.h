#pragma once

// Damaged save files kept aside as "<name>.bad.N", N one above every copy
// there is (any number of digits), so the newest has the largest number. A
// copy never replaces a file and is complete or absent.

#include <string>

#include "app/state/save_folder.h"

namespace sol {

// The first number above every "<name>.bad.N" in the folder, in decimal.
std::string nextAsideNumber(const SaveFolder& folder, const std::string& name);

// Writes `bytes` (what was read of the file) as a new aside copy; reports on
// stderr and returns whether the copy is there.
bool copyAside(const SaveFolder& folder, const std::string& name, const std::string& bytes);

// Renames the file itself to a new aside name; the same report and result.
bool moveAside(const SaveFolder& folder, const std::string& name);

}  // namespace sol
