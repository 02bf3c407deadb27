#pragma once

#include <string>

namespace sol {

// Usage events that other modules send.
class UsageEvents {
 public:
  // A started deal, with the code as received.
  virtual void faStartGame(const std::string& code) = 0;

 protected:
  ~UsageEvents() = default;
};

}  // namespace sol
