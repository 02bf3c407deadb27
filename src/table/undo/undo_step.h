#pragma once

namespace sol {

// The undo button's step.
class UndoStep {
 public:
  // Puts the last snapshot back and redraws.
  virtual void loadPreviousState() = 0;

 protected:
  ~UndoStep() = default;
};

}  // namespace sol
