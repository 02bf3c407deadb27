/*
 * Forwards the calls that reach the app through its links to the free functions that do the work,
 * adding the bound app's state and the platform's services. Everything but bindTo checks the
 * binding first and throws std::logic_error without it.
 */
#include "app/boot/app_services.h"

#include <stdexcept>

#include "app/analytics/fa_module.h"
#include "app/audio/music_and_sounds.h"
#include "app/reminders/notifications_system.h"
#include "app/state/app_state.h"
#include "app/text/text_functions.h"
#include "app/texts/language.h"
#include "app/texts/localization_loader.h"

namespace sol {

void AppServices::bindTo(App& app) {
  // Binding the same app again passes. app_ is set only after both checks, so a refused call
  // changes nothing.
  if (app_ != nullptr && app_ != &app) throw std::logic_error("AppServices: already bound to another app");
  if (app.host != &platform_) throw std::logic_error("AppServices: the app runs on another platform");
  app_ = &app;
}

void AppServices::requireBound() const {
  if (app_ == nullptr) throw std::logic_error("AppServices: called before being bound to its app");
}

App& AppServices::boundApp() {
  requireBound();
  return *app_;
}

// The sol:: is needed: the plain name would find this member, not the free function.
void AppServices::playSound(const std::string& key) { sol::playSound(boundApp(), key); }

void AppServices::playMusic(const std::string& mode) {
  // Taken before the hold is looked at, so an unbound call throws even while music is held.
  App& app = boundApp();
  if (musicHolds_ == 0) sol::playMusic(app, mode);
}

void AppServices::loadLocs(const std::string& languageCode) {
  // Any code other than "pl" gives the English texts.
  const Language language = languageCode == "pl" ? Language::Polish : Language::English;
  boundApp().locs = loadLocalization(platform_.storage().resourceDirectory(), language);
}

// The text functions and the reminders need no app, but a call before the
// binding is the same wiring fault as any other.
std::string AppServices::cutString(std::string_view text, std::size_t lineBytes) {
  requireBound();
  return sol::cutString(text, lineBytes);
}

std::string AppServices::returnFormattedTime(int seconds) {
  requireBound();
  return sol::returnFormattedTime(seconds);
}

void AppServices::faStartGame(const std::string& code) { sol::faStartGame(boundApp().analytics, code); }

void AppServices::loadMusicAndSounds() {
  sol::loadMusicAndSounds(boundApp().audio, platform_.audio(), platform_.storage());
}

void AppServices::loadAnalytics() { loadFaModule(boundApp().analytics, platform_.analytics(), platform_.device()); }

void AppServices::manageNotifications() {
  requireBound();
  sol::manageNotifications(platform_.notifications(), platform_.device());
}

}  // namespace sol
