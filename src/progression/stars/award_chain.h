#pragma once

namespace sol {

// The award chain every menu build starts: pending stars one at a time,
// then the experience bar, the save and the achievement check.
class AwardChain {
 public:
  virtual void checkForUnlocks() = 0;

 protected:
  ~AwardChain() = default;
};

}  // namespace sol
