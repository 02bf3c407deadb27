#pragma once

// Writes a short sine tone as a 16-bit mono 44.1 kHz WAV file: the demo's
// beep and the audio tests' sound.

#include <filesystem>

namespace platform::sdl {

bool writeToneWav(const std::filesystem::path& path, double frequency, double milliseconds);

}  // namespace platform::sdl
