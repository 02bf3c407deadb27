#pragma once

#include "app/persistence/game_knowledge.h"
#include "app/state/shell_state.h"

namespace sol {

// What the main scene asks of the screens it hosts: what the games tell the
// loader of the saves, the level to show when it is entered, and the paced
// steps its tick runs.
class SceneSteps {
 public:
  // The games' limits and checks that the saves are loaded against.
  virtual const GameKnowledge& gameKnowledge() = 0;
  // Level and fill ratio for the stored experience.
  virtual LevelProgress getCurrentLevel() = 0;
  // The winning screen's count-up and fireworks.
  virtual void winCountUpStep() = 0;
  virtual void fireworksStep() = 0;
  // The experience bar's sparkles while it climbs.
  virtual void animateExpBarSparkles() = 0;

 protected:
  ~SceneSteps() = default;
};

}  // namespace sol
