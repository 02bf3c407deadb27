/*
 * Finds the user's data folder, takes its lock, then runs the game in the SDL loop with that
 * folder for its documents. The lock comes before the game starts, so a refused second copy never
 * gets as far as startGame. Both refusals go through tell and end with status 1.
 */
#include <iostream>
#include <memory>
#include <string>

#include "game/game.h"
#include "platform/sdl/run_app.h"
#include "platform/sdl/sdl_device.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/folder_lock.h"

namespace {

constexpr const char* kTitle = "Solitaire";

void tell(const std::string& text) {
  std::cerr << "solitaire: " << text << "\n";
  platform::sdl::showMessageBox(kTitle, text);
}

}  // namespace

int main() {
  const platform::DataFolder folder = platform::userDataFolder("solitaire");
  if (!folder) {
    tell(folder.error + "; nothing can be saved, so the game does not start.");
    return 1;
  }
  // Held until the process ends: a second copy would save over this one's progress.
  const platform::FolderLock lock(folder.path);
  if (lock.outcome() == platform::FolderLock::Outcome::heldElsewhere) {
    tell("Solitaire is already running with the saves in " + folder.path.string() +
         ". Only one game at a time can use them; this one ends without touching them.");
    return 1;
  }
  // Only warned about on stderr: a lock that could not be tried does not keep the player out.
  if (lock.outcome() == platform::FolderLock::Outcome::failed) {
    std::cerr << "solitaire: " << lock.error() << "; another copy of the game could share the saves\n";
  }
  platform::sdl::AppConfig config;
  config.documents = folder.path;
  // The shared_ptr<void> hides the game's type but keeps its deleter, so dropping the last
  // reference still runs closeGame before delete.
  return platform::sdl::runOwnedApp(config, [](platform::Platform& platform) -> std::shared_ptr<void> {
    // Released after the last frame: what the player has is saved first.
    return std::shared_ptr<sol::Game>(sol::startGame(platform).release(), [](sol::Game* game) {
      sol::closeGame(*game);
      delete game;
    });
  });
}
