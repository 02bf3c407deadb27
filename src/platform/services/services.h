#pragma once

// Stand-ins for services that have no desktop counterpart. They record what
// the app asked for and never claim a success they did not have:
// - analytics keeps the events it was given and sends nothing;
// - ads: no network is ever available, every load and show fails;
// - the store-rating popup reports that it is unavailable;
// - message boxes are kept, and shown by the desktop when it gives a way.

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

class Analytics {
 public:
  struct Event {
    std::string name;
    std::map<std::string, std::string> params;
  };

  void init(std::string key) { key_ = std::move(key); }
  bool initialised() const { return !key_.empty(); }
  void logEvent(std::string name, std::map<std::string, std::string> params = {});
  const std::vector<Event>& events() const { return events_; }

 private:
  std::string key_;
  std::vector<Event> events_;
};

enum class AdNetwork { First, Second };

struct AdEvent {
  AdNetwork network = AdNetwork::First;
  std::string phase;  // "init", "loaded", "failed", "shown"
  bool isError = false;
  std::string response;  // why, when isError
};

using AdListener = std::function<void(const AdEvent&)>;
// How ad events reach the app: on a later frame, not from inside the call.
using Deferrer = std::function<void(std::function<void()>)>;

class Ads {
 public:
  explicit Ads(Deferrer defer) : defer_(std::move(defer)) {}

  // The listener hears "init" with isError true: no network here.
  void init(AdNetwork network, std::string key, AdListener listener);
  bool isAvailable(AdNetwork network, const std::string& kind) const;
  void load(AdNetwork network, const std::string& kind);
  // False: nothing was shown; the listener hears "failed".
  bool show(AdNetwork network, const std::string& kind);

  struct Call {
    std::string what;  // "init", "load", "show"
    AdNetwork network;
    std::string detail;  // key or ad kind
  };
  const std::vector<Call>& calls() const { return calls_; }

 private:
  void report(AdNetwork network, std::string phase);

  Deferrer defer_;
  std::map<AdNetwork, AdListener> listeners_;
  std::vector<Call> calls_;
};

enum class RatingResult { Unavailable };

class StoreRating {
 public:
  RatingResult show(const std::string& storeId) {
    requests_.push_back(storeId);
    return RatingResult::Unavailable;
  }
  const std::vector<std::string>& requests() const { return requests_; }

 private:
  std::vector<std::string> requests_;
};

// Messages the player must read before going on (a save that cannot be
// read, say). Every one is kept, so that a test can see it; the desktop
// shows each in a box of its own.
class MessageBoxes {
 public:
  using Shower = std::function<void(const std::string& title, const std::string& text)>;
  struct Message {
    std::string title;
    std::string text;
  };

  explicit MessageBoxes(Shower shower = {}) : shower_(std::move(shower)) {}
  void show(std::string title, std::string text);
  const std::vector<Message>& shown() const { return shown_; }

 private:
  Shower shower_;
  std::vector<Message> shown_;
};

}  // namespace platform
