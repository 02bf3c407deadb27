#pragma once

#include <functional>
#include <map>
#include <string>

#include "dsp.h"

namespace soundgen {

// The sound effects by output name (without extension), each made afresh.
const std::map<std::string, std::function<Buffer()>>& effects();

}  // namespace soundgen
