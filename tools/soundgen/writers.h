#pragma once

#include <string>

#include "dsp.h"

namespace soundgen {

// 16-bit PCM WAV.
void writeWav(const std::string& path, const Buffer& buffer);
// Ogg Vorbis at a fixed VBR quality and stream serial, so builds match.
void writeOgg(const std::string& path, const Buffer& buffer, float quality);

}  // namespace soundgen
