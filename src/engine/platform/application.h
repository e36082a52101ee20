#pragma once

#include <string>

#include "engine/core/signal.h"

namespace engine {

/// The program as the operating system sees it.
class Application {
 public:
  /// Ends the program once this frame is over.
  static void Quit() { _quitRequested = true; }
  static bool QuitRequested() { return _quitRequested; }

  /// "ja", "en" and so on: that of the locale, unless another was chosen.
  static std::string Language();
  static void ChooseLanguage(std::string code) { _language = std::move(code); }

  // For the window's loop. A change is announced below.
  static void SetFocused(bool focused);
  static void SetPaused(bool paused);

  static inline Signal<bool> onFocus;
  static inline Signal<bool> onPause;
  /// Before anything is destroyed.
  static inline Signal<> onQuit;

 private:
  static inline bool _quitRequested = false;
  static inline bool _focused = true;
  static inline bool _paused = false;
  static inline std::string _language;
};

}  // namespace engine
