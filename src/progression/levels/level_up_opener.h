#pragma once

namespace sol {

// Opens the level-up popup of a level the experience bar has just crossed;
// the popup's end lets the bar go on (animateExpBar).
class LevelUpOpener {
 public:
  virtual void showLevelUpPopup(int level) = 0;

 protected:
  ~LevelUpOpener() = default;
};

}  // namespace sol
