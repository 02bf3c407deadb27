#pragma once

#include <string>

namespace sol {

// What the other modules ask of audio.
class SoundPlayer {
 public:
  // An effect by its key; unknown keys do nothing.
  virtual void playSound(const std::string& key) = 0;
  // "main" or "random"; any other mode only applies the music setting.
  virtual void playMusic(const std::string& mode) = 0;

 protected:
  ~SoundPlayer() = default;
};

}  // namespace sol
