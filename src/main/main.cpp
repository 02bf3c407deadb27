#include <memory>

#include "game/game.h"
#include "platform/sdl/run_app.h"

int main() {
  return platform::sdl::runOwnedApp({}, [](platform::Platform& platform) -> std::shared_ptr<void> {
    // Released after the last frame: what the player has is saved first.
    return std::shared_ptr<sol::Game>(sol::startGame(platform).release(), [](sol::Game* game) {
      sol::closeGame(*game);
      delete game;
    });
  });
}
