/*
 * Finds the player's language code and turns changes of focus and pause into signals.
 */
#include "engine/platform/application.h"

#include <cstdlib>
#include <utility>

namespace engine {

std::string Application::Language() {
  if (!_language.empty()) return _language;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    const std::string locale = value ? value : "";
    // "ja_JP.UTF-8" gives "ja".
    if (!locale.empty()) return locale.substr(0, locale.find_first_of("_.@"));
  }
  return "en";
}

void Application::SetFocused(bool focused) {
  // The new state is stored before the signal goes out; a repeated value emits nothing.
  if (std::exchange(_focused, focused) != focused) onFocus.Emit(focused);
}

void Application::SetPaused(bool paused) {
  if (std::exchange(_paused, paused) != paused) onPause.Emit(paused);
}

}  // namespace engine
