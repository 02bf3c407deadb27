/*
 * Requests are recorded first and then answered with what a desktop can offer. Ad outcomes go
 * through the deferrer as error events, while return values come back at once. Message boxes reach
 * the player only when a shower was given.
 */
#include "platform/services/services.h"

namespace platform {

void Analytics::logEvent(std::string name, std::map<std::string, std::string> params) {
  events_.push_back({std::move(name), std::move(params)});
}

void Ads::init(AdNetwork network, std::string key, AdListener listener) {
  calls_.push_back({"init", network, std::move(key)});
  listeners_[network] = std::move(listener);
  report(network, "init");
}

bool Ads::isAvailable(AdNetwork, const std::string&) const { return false; }

void Ads::load(AdNetwork network, const std::string& kind) {
  calls_.push_back({"load", network, kind});
  report(network, "failed");
}

bool Ads::show(AdNetwork network, const std::string& kind) {
  calls_.push_back({"show", network, kind});
  report(network, "failed");
  return false;
}

void Ads::report(AdNetwork network, std::string phase) {
  const auto found = listeners_.find(network);
  // An empty listener counts as none, because calling an empty std::function throws.
  if (found == listeners_.end() || !found->second) {
    return;
  }
  AdEvent event{network, std::move(phase), true, "no advertising on this platform"};
  // The lambda holds copies, so a later init that replaces the listener does not affect an event
  // already queued.
  defer_([listener = found->second, event] { listener(event); });
}

void MessageBoxes::show(std::string title, std::string text) {
  shown_.push_back({std::move(title), std::move(text)});
  if (shower_) {
    // Both parameters were moved from above, so the texts are read back from the stored message.
    shower_(shown_.back().title, shown_.back().text);
  }
}

}  // namespace platform
