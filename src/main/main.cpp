#include <memory>

#include "game/game.h"
#include "platform/sdl/run_app.h"

int main() {
  return platform::sdl::runOwnedApp({}, [](platform::Platform& platform) -> std::shared_ptr<void> {
    return sol::startGame(platform);
  });
}
