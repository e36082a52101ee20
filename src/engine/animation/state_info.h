#pragma once

#include <string_view>

namespace engine {

struct Clip;
struct ClipEvent;

/// A snapshot of one state as a layer plays it. The default value stands for no state and has no name.
struct AnimatorStateInfo {
  std::string_view layerName;
  std::string_view name;
  int index = -1;            ///< Tells the states of one layer apart.
  float normalizedTime = 0;  ///< Plays since the state was entered; grows past 1 whether or not it loops.
  float length = 0;          ///< Seconds of one play at speed 1.
  bool loop = false;
  const Clip* clip = nullptr;  ///< The heaviest clip of the state's blend, the first of equals.
  double stepFrom = 0;         ///< The normalised times that the latest evaluation passed over.
  double stepTo = 0;

  /// Accepts "State" and "Layer.State".
  bool IsName(std::string_view stateName) const;

  /// Whether the latest evaluation passed this event of `clip`. Each play passes an event exactly once.
  bool Passed(const ClipEvent& event) const;
};

}  // namespace engine
