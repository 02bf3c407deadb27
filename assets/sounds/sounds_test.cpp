/*
 * Decodes each listed sound file completely and checks its sample rate, length and loudest sample,
 * and for loops also that the end meets the start. The file extension picks the WAV or the Ogg
 * Vorbis reader; both give the same interleaved float form, so one test body serves both formats.
 * A reader returns no value when it cannot decode, and the test stops there before it measures
 * anything.
 */
#include <vorbis/vorbisfile.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Decoded audio: frames of interleaved channels, samples in -1..1.
struct Decoded {
  // Both stay 0 until a reader fills them in; seconds() divides by them, so it is meant for
  // decoded audio only.
  int channels = 0;
  long rate = 0;
  std::vector<float> samples;

  // samples counts every channel: 88200 samples in 2 channels at 44100 are one second.
  double seconds() const { return static_cast<double>(samples.size()) / channels / static_cast<double>(rate); }
};

// Lowest byte first. The step through unsigned char keeps a byte of 0x80 or more from being
// sign-extended over the higher bits. The caller checks that four bytes are there.
std::uint32_t le32(const std::vector<char>& b, std::size_t at) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + i])) << (8 * i);
  return v;
}

std::uint16_t le16(const std::vector<char>& b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

// 16-bit PCM WAV with its fmt chunk before its data chunk.
std::optional<Decoded> readWav(const std::filesystem::path& path) {
  // A file that cannot be opened leaves bytes empty, and the size check below turns that into no
  // value.
  std::ifstream in(path, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
    return std::nullopt;
  Decoded out;
  // Walks the chunks after the 12-byte RIFF header. Each has a 4-byte name and a 4-byte size
  // before its content, so unknown chunks can be skipped.
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::uint32_t size = le32(bytes, at + 4);
    // A chunk that claims more than the file holds is rejected before its content is read.
    if (at + 8 + size > bytes.size()) return std::nullopt;
    if (std::memcmp(bytes.data() + at, "fmt ", 4) == 0) {
      // The chunk's content starts at at + 8: format code first (1 is plain PCM), bits per sample
      // 14 bytes further on.
      if (le16(bytes, at + 8) != 1 || le16(bytes, at + 22) != 16) return std::nullopt;
      out.channels = le16(bytes, at + 10);
      out.rate = le32(bytes, at + 12);
    } else if (std::memcmp(bytes.data() + at, "data", 4) == 0 && out.channels > 0) {
      // Two bytes make a sample, and an odd last byte is dropped. Dividing by 32768 maps -32768 to
      // exactly -1 and 16384 to 0.5.
      for (std::size_t i = 0; i + 1 < size; i += 2)
        out.samples.push_back(static_cast<float>(static_cast<std::int16_t>(le16(bytes, at + 8 + i))) / 32768.0f);
      return out;
    }
    // Chunks are padded to an even length that their size leaves out: a size of 5 moves on by 8 +
    // 5 + 1 = 14.
    at += 8 + size + (size & 1);
  }
  return std::nullopt;
}

std::optional<Decoded> readOgg(const std::filesystem::path& path) {
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) return std::nullopt;
  Decoded out;
  const vorbis_info* info = ov_info(&file, -1);
  out.channels = info->channels;
  out.rate = info->rate;
  int section = 0;
  float** pcm = nullptr;
  long frames = 0;
  // Vorbis hands out one array per channel, so the loops interleave them. The result is the frames
  // per channel, 0 at the end and negative on an error.
  while ((frames = ov_read_float(&file, &pcm, 4096, &section)) > 0) {
    for (long i = 0; i < frames; ++i)
      for (int c = 0; c < out.channels; ++c) out.samples.push_back(pcm[c][i]);
  }
  // Comes before the error check so that the file is released on both ways out.
  ov_clear(&file);
  if (frames < 0) return std::nullopt;
  return out;
}

// Both limits are in seconds and inclusive; loop turns on the check of the seam.
struct SoundCase {
  const char* file;
  double minSeconds;
  double maxSeconds;
  bool loop;
};

void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.file; }

class GeneratedSound : public ::testing::TestWithParam<SoundCase> {};

TEST_P(GeneratedSound, DecodesWithSaneLengthAndLevel) {
  const SoundCase& c = GetParam();
  const std::filesystem::path path = std::filesystem::path(SOLITAIRE_RESOURCE_DIR) / c.file;
  ASSERT_TRUE(std::filesystem::exists(path)) << path;
  const auto decoded = path.extension() == ".wav" ? readWav(path) : readOgg(path);
  ASSERT_TRUE(decoded) << "cannot decode " << path;
  // The seam check below reads the first and last frame, which needs samples to exist.
  ASSERT_FALSE(decoded->samples.empty());
  EXPECT_EQ(decoded->rate, 44100);
  EXPECT_GE(decoded->seconds(), c.minSeconds);
  EXPECT_LE(decoded->seconds(), c.maxSeconds);
  float peak = 0;
  for (float s : decoded->samples) peak = std::max(peak, std::abs(s));
  // 0.891 is about 10^(-1/20), one decibel under full scale.
  EXPECT_LT(peak, 0.891f) << "peaks stay below -1 dBFS";
  EXPECT_GT(peak, 0.1f) << "not silent";
  if (c.loop) {
    // The end joins the start: no jump bigger than the music itself makes.
    for (int ch = 0; ch < decoded->channels; ++ch) {
      const float first = decoded->samples[static_cast<std::size_t>(ch)];
      // Counts back from the end to the same channel in the last frame: in stereo, channel 0 is at
      // size - 2 and channel 1 at size - 1.
      const float last = decoded->samples[decoded->samples.size() - static_cast<std::size_t>(decoded->channels - ch)];
      EXPECT_LT(std::abs(first - last), 0.05f) << "channel " << ch;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, GeneratedSound,
    ::testing::Values(SoundCase{"sounds/music_main_menu_2.ogg", 30, 60, true},
                      SoundCase{"sounds/music_1.ogg", 30, 60, true}, SoundCase{"sounds/music_2.ogg", 30, 60, true},
                      SoundCase{"sounds/music_3.ogg", 30, 60, true}, SoundCase{"sounds/music_4.ogg", 30, 60, true},
                      SoundCase{"sounds/card_tap.wav", 0.05, 0.5, false},
                      SoundCase{"sounds/card_shuffle.wav", 0.3, 2, false},
                      SoundCase{"sounds/card_flip.wav", 0.05, 0.5, false},
                      SoundCase{"sounds/button_press.wav", 0.05, 0.5, false},
                      SoundCase{"sounds/game_won.ogg", 1, 5, false},
                      SoundCase{"sounds/reshuffle_ingame.ogg", 0.3, 2, false},
                      SoundCase{"sounds/level_up.wav", 0.5, 4, false},
                      SoundCase{"sounds/lock_unlocked.ogg", 0.3, 2, false},
                      SoundCase{"sounds/star_awarded.wav", 0.5, 3, false},
                      SoundCase{"sounds/firecracker_1.wav", 0.5, 3, false},
                      SoundCase{"sounds/firecracker_3.wav", 0.5, 3, false},
                      SoundCase{"notification.ogg", 0.3, 3, false}),
    [](const ::testing::TestParamInfo<SoundCase>& param) {
      // Test names must be unique and may not hold slashes or dots, so "sounds/card_tap.wav"
      // becomes "card_tap".
      std::string name = std::filesystem::path(param.param.file).stem().string();
      std::replace(name.begin(), name.end(), '.', '_');
      return name;
    });

}  // namespace
