#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace game {

/// One thing that the game can ask of a pet's animator: `trigger` stays set until one of `states` is the current one.
struct PetAction {
  static constexpr const char* kBaseLayer = "Base Layer";
  static constexpr const char* kEyeLayer = "Eye Layer Add";

  std::string_view trigger;
  std::vector<std::string_view> states;
  /// For a gesture that can end where it begins: the states that show it, one of which must come first.
  std::vector<std::string_view> plays = {};
  const char* layer = kBaseLayer;
};

/// The driver asks for nothing else, and the baker proves that each of these arrives from every state.
std::span<const PetAction> PetActions();

/// The first action with that trigger, or the one that ends in `state`. To name one that is not listed is fatal.
const PetAction& FindPetAction(std::string_view trigger, std::string_view state = {});

}  // namespace game
