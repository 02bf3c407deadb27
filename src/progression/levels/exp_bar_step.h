#pragma once

namespace sol {

// The next step of the menu's experience bar.
class ExpBarStep {
 public:
  virtual void animateExpBar() = 0;

 protected:
  ~ExpBarStep() = default;
};

}  // namespace sol
