/*
 * Opens an image file, reads its first 24 bytes and makes a texture of the path and the size found
 * there, without decoding pixels.
 */
#include "platform/display/texture.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <iostream>

namespace platform {
namespace {

constexpr std::array<unsigned char, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Takes the most significant byte first, as PNG stores its sizes: 00 00 01 00 gives 256. A value
// too big for an int becomes 0.
int bigEndian32(const unsigned char* bytes) {
  const std::uint32_t value = (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) |
                              (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
  return value > 0x7fffffffU ? 0 : static_cast<int>(value);
}

}  // namespace

TexturePtr HeaderTextureLoader::load(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    std::cerr << "image not found: " << path << "\n";
    return nullptr;
  }
  // Signature (8), IHDR length and type (8), then width and height.
  std::array<char, 24> header{};
  file.read(header.data(), header.size());
  const auto* bytes = reinterpret_cast<const unsigned char*>(header.data());
  // A file shorter than 24 bytes fails the count, so the zeros left in the buffer are never read
  // as a size.
  const bool isPng = file.gcount() == static_cast<std::streamsize>(header.size()) &&
                     std::equal(kPngSignature.begin(), kPngSignature.end(), bytes);
  if (!isPng) {
    return std::make_shared<Texture>(path, 0, 0);
  }
  return std::make_shared<Texture>(path, bigEndian32(bytes + 16), bigEndian32(bytes + 20));
}

}  // namespace platform
