#pragma once

#include <string>

namespace sol {

struct TableConfiguration;

// Switches between the main screen's two faces: the menu and the table.
class ScreenNavigator {
 public:
  // Builds the main menu.
  virtual void showOptions() = 0;
  // Removes the menu's scroll view and everything on the main screen layer.
  virtual void clearMainScreen() = 0;
  // Rebuilds the table from the deal; it also sets location and saves.
  virtual void updateTableViewFrame(TableConfiguration& deal, const std::string& mode) = 0;

 protected:
  ~ScreenNavigator() = default;
};

}  // namespace sol
