#pragma once

#include <functional>
#include <map>
#include <string>

#include "dsp.h"

namespace soundgen {

// The music tracks by output name: stereo, made as seamless loops.
const std::map<std::string, std::function<Buffer()>>& musicTracks();

}  // namespace soundgen
