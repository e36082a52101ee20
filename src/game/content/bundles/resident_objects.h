#pragma once

#include <memory>

#include "engine/core/callback.h"

namespace engine {
class Template;
}

namespace game {

/// The pet's effects that stay in memory for the whole run. Null until `LoadFixedBundle` has completed.
struct ResidentEffects {
  static inline std::shared_ptr<engine::Template> _expS;
  static inline std::shared_ptr<engine::Template> _expL;
  static inline std::shared_ptr<engine::Template> _lvUp;
};

/// Loads the effects and the templates of the objects that live across scenes: the shared dialogs, the loading overlay,
/// the notification, the settings and the microphone. Returns the action that creates those objects, to be run
/// once `on_loaded` has. When one is missing the player is told, and `on_loaded` never runs.
engine::Action LoadFixedBundle(engine::Action on_loaded, bool async);

}  // namespace game
