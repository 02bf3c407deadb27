#pragma once

#include <string>

namespace sol {

// Win detection, the auto-complete offer and the end of a won deal.
class WinFlow {
 public:
  virtual bool checkIfGameWon() = 0;
  virtual bool areAllBasesFilled() = 0;
  virtual void askToCompleteDeal() = 0;
  virtual void showWinningAnimation(const std::string& kind) = 0;
  // Books a won deal whose win animation runs, as its winning screen would,
  // before the player leaves the table or deals anew; says whether it did.
  virtual bool settleWinInProgress() = 0;

 protected:
  ~WinFlow() = default;
};

}  // namespace sol
