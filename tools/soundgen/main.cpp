// soundgen: synthesises one of the game's sounds and writes it.
//   soundgen NAME OUT_FILE
// NAME is an effect or a music track; OUT_FILE's extension (.wav or .ogg)
// picks the format.
#include <exception>
#include <iostream>
#include <string>

#include "effects.h"
#include "usage/tool_usage.h"
#include "music.h"
#include "writers.h"

namespace {

soundgen::Buffer make(const std::string& name) {
  if (const auto it = soundgen::effects().find(name); it != soundgen::effects().end()) {
    soundgen::Buffer b = it->second();
    soundgen::fadeEdges(b, 0.0005, 0.15);
    // Effects share one loudness; the peak stays well clear of full scale.
    soundgen::normalizeLoudness(b, 0.1, 0.7);
    return b;
  }
  if (const auto it = soundgen::musicTracks().find(name); it != soundgen::musicTracks().end()) return it->second();
  throw std::runtime_error("no sound named \"" + name + "\"");
}

bool endsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

constexpr const char* kUsage =
    "usage: soundgen NAME OUT_FILE.wav|OUT_FILE.ogg\n"
    "Synthesises the sound effect or music track NAME and writes it; the extension\n"
    "picks the format. The build runs it for every sound of the game.\n";

int main(int argc, char** argv) {
  if (const auto status = tools::answerUsage(argc, argv, kUsage)) return *status;
  if (argc != 3) {
    std::cerr << kUsage;
    return 2;
  }
  const std::string name = argv[1];
  const std::string path = argv[2];
  try {
    const soundgen::Buffer sound = make(name);
    if (endsWith(path, ".wav")) {
      soundgen::writeWav(path, sound);
    } else if (endsWith(path, ".ogg")) {
      soundgen::writeOgg(path, sound, 0.4f);
    } else {
      throw std::runtime_error("unknown format of " + path);
    }
  } catch (const std::exception& e) {
    std::cerr << "soundgen " << name << ": " << e.what() << '\n';
    return 1;
  }
  return 0;
}
