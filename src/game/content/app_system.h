#pragma once

#include <string>

#include "engine/core/callback.h"
#include "game/foundation/text/text_data.h"

namespace game {

/// What holds for the whole run of the program.
class AppSystem {
 public:
  AppSystem() = delete;

  /// Once, before the first scene loads.
  static void Initialize();

  /// Japanese on a Japanese device, and English on any other.
  static TextData::Language GetSystemLanguage();
  static TextData::Language Language() { return _lang; }
  /// "jp" or "en", as the names of bundles have it.
  static std::string LanguageName();

  /// Asks whether the player would like to leave a review. `onFinished` runs after either answer.
  static void RequestReview(engine::Action onFinished = {});

 private:
  static inline TextData::Language _lang = TextData::Language::en;
};

}  // namespace game
