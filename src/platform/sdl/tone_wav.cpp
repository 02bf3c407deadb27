/*
 * Builds a complete WAV file in memory, a 44-byte header and then the samples, and writes it in
 * one go. The header states the data size, so the sample count is settled before anything is
 * appended.
 */
#include "platform/sdl/tone_wav.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <string>

namespace platform::sdl {
namespace {

constexpr std::uint32_t kRate = 44100;

// Writes the low byte first whatever the machine's own order, as WAV requires.
void putLittleEndian(std::string& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) {
    out.push_back(static_cast<char>((value >> (8 * i)) & 0xffU));
  }
}

}  // namespace

bool writeToneWav(const std::filesystem::path& path, double frequency, double milliseconds) {
  // 100 ms gives 4410 samples, or 8820 bytes at two bytes each.
  const auto samples = static_cast<std::uint32_t>(std::lround(milliseconds * kRate / 1000.0));
  const std::uint32_t dataBytes = samples * 2;
  std::string wav = "RIFF";
  // The size leaves out the first eight bytes: 44 - 8 = 36, plus the data.
  putLittleEndian(wav, 36 + dataBytes, 4);
  wav += "WAVEfmt ";
  putLittleEndian(wav, 16, 4);
  putLittleEndian(wav, 1, 2);  // PCM
  putLittleEndian(wav, 1, 2);  // mono
  putLittleEndian(wav, kRate, 4);
  putLittleEndian(wav, kRate * 2, 4);
  putLittleEndian(wav, 2, 2);
  putLittleEndian(wav, 16, 2);
  wav += "data";
  putLittleEndian(wav, dataBytes, 4);
  for (std::uint32_t i = 0; i < samples; ++i) {
    // Falls evenly from 1 towards 0, so the tone does not end in a click.
    const double fadeOut = 1.0 - static_cast<double>(i) / samples;
    const double value = std::sin(2 * std::numbers::pi * frequency * i / kRate) * fadeOut * 12000.0;
    // Going through a signed 16-bit value keeps negative samples in two's complement: -1 becomes
    // ff ff.
    putLittleEndian(wav, static_cast<std::uint32_t>(static_cast<std::int16_t>(std::lround(value))) & 0xffffU, 2);
  }
  std::ofstream file(path, std::ios::binary);
  file.write(wav.data(), static_cast<std::streamsize>(wav.size()));
  return static_cast<bool>(file);
}

}  // namespace platform::sdl
