#pragma once

#include <cstdint>

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "game/content/pet_kinds.h"

namespace engine {
class Node;
}

// One chooser for each stance turns a drawn behaviour into its move. `IsChange` tells whether that kind of animal does
// such a thing. A state outside the chooser's list starts nothing and calls nothing.

namespace game {

class AnimalThinkStanceBase;

/// Gets the move when it is in place and before it starts, or null at once when there is no pet.
using StanceNotify = engine::Callback<void(AnimalThinkStanceBase*)>;

class AnimalThinkStand {
 public:
  enum class ThinkState : int32_t {
    MoveMeander_Slow,
    MoveMeander_Standard,
    MoveMeander_Quick,
    MoveStraight_Slow,
    MoveStraight_Standard,
    MoveStraight_Quick,
    MoveSearch_Slow,
    MoveSearch_Standard,
    MoveSearch_Quick,
    Stand_SmellGround,
    Stand_Stretch,
    Stand_Shake,
    Stand_Stamp,
    Stand_Sneeze,
    Stand_Touch,
    Stand_SpinLeft,
    Stand_SpinRight,
    Stand_TiltHead,
    Stand_VoiceTilt,
    Stand_VoiceDown,
    Anger_Threat,
    Anger_Shout,
    Stand_Idle,
  };

  static bool IsChange(ThinkState, Animal) { return true; }
  static void ChangeStandThinkAnimal(engine::Node* targetAnimal, ThinkState state, int continueCnt, float param0,
                                     StanceNotify finishNotify = {});
  /// The walks, at the pace that `state` names; the search sniffs now and then.
  static void ChangeStandThinkAnimal_MoveMeander(engine::Node* targetAnimal, ThinkState state, int continueCnt,
                                                 float param0, StanceNotify finishNotify = {});
  static void ChangeStandThinkAnimal_MoveStraight(engine::Node* targetAnimal, ThinkState state, int continueCnt,
                                                  float param0, StanceNotify finishNotify = {});
  static void ChangeStandThinkAnimal_MoveSearch(engine::Node* targetAnimal, ThinkState state, int continueCnt,
                                                float param0, StanceNotify finishNotify = {});

  // The area that pets walk around, in metres from the room's centre. It is shared by all pets.

  /// `side` and `depth` are the room's half width and half depth.
  static void SetRoomEdgeSize(float side, float depth);
  static void ResetRoomEdgeSize();
  /// The next waypoint around the room. The first of a walk draws `reverse`, the sense of the round.
  static engine::Vec3 GetRoomEdgePosition(engine::Vec3 position, bool& reverse, bool first);
  static engine::Vec3 ClampToRoom(engine::Vec3 position);

 private:
  /// Widths of the waypoint bands along the end walls and the side walls, which are also how far a waypoint strays.
  static float _forwSize;
  static float _sideSize;
  /// Half depth and half width of the floor that pets walk on.
  static float _forwMax;
  static float _sideMax;
};

class AnimalThinkSit {
 public:
  enum class ThinkState : int32_t {
    Sit_Idle,
    Sit_Beg,
    Sit_Paw,
    Sit_PawOther,
    Sit_Lickbody,
    Sit_LickHand,
    Sit_Scratch,
    Sit_Shout,
    Sit_Yawn,
    Sitside_Scratch,
    Sitside_Grooming,
  };

  static bool IsChange(ThinkState state, Animal animalType);
  static void ChangeSitThinkAnimal(engine::Node* targetAnimal, ThinkState state, int continueCnt, float param0,
                                   StanceNotify finishNotify = {});
};

class AnimalThinkLie {
 public:
  enum class ThinkState : int32_t {
    Lieside_Lickbody,
    Lieside_Lickhand,
    Lieside_FacedUp,
    Lieside_FacedUpStretch,
    Lie_Idle
  };

  static bool IsChange(ThinkState state, Animal animalType);
  static void ChangeLieThinkAnimal(engine::Node* targetAnimal, ThinkState state, int continueCnt, float param0,
                                   StanceNotify finishNotify = {});
};

class AnimalThinkSleep {
 public:
  enum class ThinkState : int32_t { Sleep_Side, Sleep_Facedup };

  static bool IsChange(ThinkState, Animal) { return true; }
  static void ChangeSleepThinkAnimal(engine::Node* targetAnimal, ThinkState state, int continueCnt, float param0,
                                     StanceNotify finishNotify = {});
};

}  // namespace game
