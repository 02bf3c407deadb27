#pragma once

#include <string>

namespace sol {

// The tips and screens opened over the table (and from the menu).
class TablePopups {
 public:
  virtual void showControlsTutorial() = 0;
  virtual void showVisibilityTutorial() = 0;
  virtual void showInfoScreen(const std::string& game) = 0;
  virtual void showSettingsScreen() = 0;
  virtual void showLockedInfoScreen(const std::string& game, const std::string& code) = 0;

 protected:
  ~TablePopups() = default;
};

}  // namespace sol
