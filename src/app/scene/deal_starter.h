#pragma once

#include <string>

namespace sol {

// Deals a fresh game of a type code, for modules that offer one.
class DealStarter {
 public:
  virtual void startFreshGame(const std::string& code) = 0;

 protected:
  ~DealStarter() = default;
};

}  // namespace sol
