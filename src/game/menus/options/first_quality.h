#pragma once

#include <array>
#include <functional>

#include "engine/core/callback.h"
#include "game/pet/body/animal_loader.h"

namespace game {

/// The quality step of a first run, measured on the machine: the pet that the player is about to meet is drawn off
/// screen, close up, at each of the three steps, and the highest step that holds 60 frames a second is taken, saved
/// as the player's setting and shown by the screen settings. The close-up is the dearest picture that the game draws,
/// so the room, the kennel and the walk hold the rate with room to spare. A machine that holds no step at 60 takes the
/// highest that holds a laptop's 30, at which the world plays the same game, and otherwise the lowest.
class FirstQuality {
 public:
  static constexpr int kSteps = 3;
  /// The seconds of a frame at each step, lowest first; 0 for a step that was not drawn, since the one below it could
  /// not hold even a laptop's rate.
  using Figures = std::array<double, kSteps>;

  static constexpr double kFrame = 1.0 / 60;
  static constexpr double kLaptopFrame = 2 * kFrame;

  /// Whether a first run measures. The window's game does; scripts and tests keep the default step unless they ask.
  static inline bool measures = false;
  /// Stands in for drawing, for tests of what is done with the figures.
  static inline std::function<Figures()> measureInstead;

  /// The step to take, 0 to 2.
  static int Choose(const Figures& figures);

  /// On a run with no settings saved, measures with `pet`, saves the chosen step and puts it into effect; then
  /// `onChosen`, also at once when there is nothing to measure.
  static void ChooseAsync(const AnimalUtils::Loader::Param& pet, engine::Action onChosen);
};

}  // namespace game
