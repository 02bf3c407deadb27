/*
 * Every change to the scheduled list rewrites the whole JSON file, so after a successful save the
 * file matches memory.
 */
#include "platform/services/notifications.h"

#include <iostream>
#include <nlohmann/json.hpp>

#include "platform/storage/storage.h"

namespace platform {

void Notifications::cancelAll() {
  scheduled_.clear();
  save();
}

int Notifications::schedule(std::int64_t utcSeconds, std::string alert, std::string sound,
                            std::map<std::string, std::string> custom) {
  // Ids count up from 1 and cancelAll does not reset them, so a cancelled id is not handed out
  // again.
  const int id = nextId_++;
  scheduled_.push_back({id, utcSeconds, std::move(alert), std::move(sound), std::move(custom)});
  save();
  return id;
}

void Notifications::save() const {
  nlohmann::json list = nlohmann::json::array();
  for (const ScheduledNotification& n : scheduled_) {
    list.push_back({{"id", n.id}, {"utc", n.utcSeconds}, {"alert", n.alert}, {"sound", n.sound}, {"custom", n.custom}});
  }
  // With the replace handler, invalid UTF-8 in a text becomes a replacement character; the default
  // handler would throw.
  const std::string text = list.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  const WriteResult written = writeFileAtomically(documents_ / kFileName, text, *files_);
  if (!written) {
    std::cerr << "notifications not saved: " << written.error << "\n";
  }
}

}  // namespace platform
