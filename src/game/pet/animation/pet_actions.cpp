/*
 * Ties each animator trigger to the states that count as its arrival, and looks rows up in that
 * table. `PetActions` builds one static table on its first call and hands out a view of it, so the
 * references that `FindPetAction` returns stay valid after the call. Row order is part of the
 * meaning: the lookup takes the first match, so a trigger listed twice gives its earlier row
 * unless the caller also names the state of the later one.
 */
#include "game/pet/animation/pet_actions.h"

#include <algorithm>

#include "engine/core/log.h"

namespace game {

// NOLINTNEXTLINE(readability-function-size): a table of the actions, one a line, with no steps to split at.
std::span<const PetAction> PetActions() {
  // The columns are trigger, states, plays and layer; a row that stops early has no plays and sits
  // on the base layer. "Shake" needs its third column because it ends in "Idle", where it also
  // begins: being in "Idle" proves nothing until "Idle_Shake" has been seen. Each row needs at
  // least one state, since the lookup reads the front one.
  static const PetAction actions[] = {
      // Postures, held gestures and leaps, which report as they begin.
      {"ToIdle", {"Idle"}},
      {"ToIdleExcite", {"IdleExcite_Idle"}},
      {"Turn", {"Turn"}},
      {"ToStanding", {"Standing"}},
      {"ToSit", {"Blend_Sit"}},
      {"ToSitSide", {"SitSide_Idle"}},
      {"ToDownA", {"DownA"}},
      {"ToDownB", {"DownB"}},
      {"ToDownC", {"Blend_DownC"}},
      {"ToDownSideA", {"DownSideA_Idle"}},
      {"ToSleep", {"Blend_Sleep"}},
      {"ToLieFacedUp", {"LieFacedUp"}},
      {"FacedUpStretch", {"FacedUpStretch"}},
      {"ToLickWall", {"Standing_LickWall"}},
      {"ToLickBody", {"Sit_LickBody_Idle", "DownSideA_LickBody_Idle"}},
      {"ToLickHand", {"Sit_LickHand_Idle", "DownSideA_LickHand_Idle", "DownA_LickHand_Idle"}},
      {"ToHowl", {"Idle_Howl_Idle", "Sit_Howl_Idle"}},
      {"ToStamp", {"Idle_Stamp_Idle"}},
      {"ToSmell", {"Smell"}},
      {"ToEat", {"Eat"}},
      {"ToEatExcite", {"EatExcite"}},
      {"ToDrink", {"Drink"}},
      {"ToDig", {"Dig"}},
      {"ToPeeFemale", {"PeeFemale"}},
      {"ToPeeRight", {"PeeRight"}},
      {"ToPeeLeft", {"PeeLeft"}},
      {"JumpHigh", {"JumpHigh"}},
      {"JumpLow", {"JumpLow"}},
      {"PickUp", {"Idle_PickUp"}},
      {"ToSpin", {"Idle_Spin"}},
      {"Paw", {"Sit_Paw"}},
      {"PawOther", {"Sit_PawOther"}},
      {"ToBeg", {"Sit_Beg_Idle"}},
      {"JumpUp", {"JumpUp"}},
      {"JumpDown", {"JumpDown"}},
      {"JumpHurdle", {"JumpHurdle"}},
      {"ToSitPlay", {"SitPlay"}},
      {"CatJumpUp1", {"Cat_CatTower_JumpUp1"}},
      {"CatJumpDown1", {"Cat_CatTower_JumpDown1"}},
      {"CatJumpDown4", {"Cat_CatTower_JumpDown4"}},
      {"ToStandingScratch", {"StandingScratch_Idle"}},
      {"CatWindowJumpUp", {"Cat_CatWindow_JumpUp"}},
      {"CatWindowJumpDown", {"Cat_CatWindow_JumpDown"}},
      {"Cardboard_LookInto", {"Cardboard_LookInto"}},
      {"Cardboard_LookAround", {"Cardboard_LookAround"}},

      // Gestures that report when they have played.
      {"Shout",
       {"Idle", "Blend_Sit", "IdleExcite_Shout", "IdleExcite_Shout2", "Blend_DownC"},
       {"Idle_Shout", "Sit_Shout", "IdleExcite_Shout", "IdleExcite_Shout2", "DownC_Shout"}},
      {"Threat", {"IdleExcite_Idle"}, {"IdleExcite_Threat"}},
      {"Appeal", {"Standing"}, {"Standing_Appeal"}},
      {"Shake", {"Idle"}, {"Idle_Shake"}},
      {"Scratch", {"Blend_Sit", "SitSide_Idle"}, {"Sit_Scratch", "SitSide_Scratch"}},
      {"Grooming", {"SitSide_Idle"}, {"SitSide_Grooming"}},
      {"Stretch", {"Idle"}, {"Idle_Stretch"}},
      {"TiltHead", {"Idle", "WalkRunStart"}, {"Idle_TiltHead"}},
      {"Sneeze", {"Idle", "WalkRunStart"}, {"Idle_Sneeze"}},
      {"TouchObj", {"Idle"}, {"Idle_TouchObj"}},
      {"Yawn", {"Blend_Sit", "DownA"}, {"Sit_Yawn", "DownA_Yawn", "Sleep_Yawn"}},
      {"Smell", {"Idle"}, {"Idle_SmellObject"}},
      {"Surprised", {"Idle"}, {"Idle_Surprised"}},
      {"Attack", {"SitPlayAttack", "SitPlayAttack2"}, {"SitPlayAttack", "SitPlayAttack2"}},
      {"Rub", {"Idle", "WalkRunStart"}, {"Idle_Rub"}},
      {"Slide", {"Idle"}, {"Slide_Down"}},
      {"SlideFail", {"Idle"}, {"SlideFail"}},
      {"Cardboard_Jump", {"Idle"}, {"Cardboard_Jump"}},

      // Second meanings of a trigger.
      {"Slide", {"Slide_Idle"}},
      {"ToSleep", {"EyeClose"}, {}, PetAction::kEyeLayer},
  };
  // The span takes its length from the array, so a new row needs no count changed elsewhere.
  return actions;
}

// `FindPetAction("Slide")` gives the row that ends in "Idle", while `FindPetAction("Slide",
// "Slide_Idle")` passes over it to the later row.
const PetAction& FindPetAction(std::string_view trigger, std::string_view state) {
  const auto found = std::ranges::find_if(PetActions(), [&](const PetAction& action) {
    // Only the front state of a row is compared. "Yawn" is found with "Blend_Sit" but not with
    // "DownA", which stands second in its list.
    return action.trigger == trigger && (state.empty() || action.states.front() == state);
  });
  // Every call views the same static array, so this end can be compared with the iterator found
  // above. The dereference below relies on the fatal error not returning.
  if (found == PetActions().end()) engine::Fatal("Pets have no action \"{0}\"", trigger);
  return *found;
}

}  // namespace game
