#pragma once

#include <cstdint>

#include "engine/core/flags.h"
#include "game/foundation/sound/animal_nature.h"

// The words that tables, saves and the pet share. The numbers are stored in save files and never change.

namespace game {

enum class DogType : int32_t { Shiba, Chihuahua, ToyPoodle, LabradorRetriever, FrenchBulldog, GermanShepherd, Count };

enum class CatType : int32_t { Mike, ScottishFold, AmericanShorthair, Count };

/// Three shades of each character.
enum class AnimalCharacterDetail : int32_t { Fine0, Fine1, Fine2, Mild0, Mild1, Mild2, Honest0, Honest1, Honest2 };

enum class Sex : int32_t { Male, Female };

/// Tricks that a pet grows into; bits.
enum class AnimalPerformanceFlag : int32_t {
  None = 0,
  Ote = 1,
  Okawari = 2,
  Omawari = 4,
  Osuwari = 8,
  Fuse = 16,
  Wan = 32,
  Tintin = 64,
};
ENGINE_FLAGS(AnimalPerformanceFlag)

/// Places on the body that a pet can like or dislike. Each matches a bone name, whatever the case.
enum class AnimalTouchNode : int32_t {
  None,
  LeftLeg,
  LeftFoot,
  RightLeg,
  RightFoot,
  Spine2,
  LeftArm,
  LeftHand,
  Neck,
  Head,
  Brow,
  LeftCheek,
  RightCheek,
  RightArm,
  RightHand,
  belly,
};

/// What a pet can be told to do. Voice sample files are named after these.
enum class EActions : int32_t {
  None = -1,
  Stand_Idle,
  Stand_Shake,
  Stand_Shout,
  Stand_SmellGround,
  Stand_Sneeze,
  Stand_SpinLeft,
  Stand_SpinRight,
  Stand_Stamping,
  Stand_Stretch,
  Stand_TiltHead,
  Sit_Idle,
  Sit_Beg,
  Sit_Paw,
  Sit_PawOther,
  Sit_LickBody,
  Sit_LickHand,
  Sit_Scratch,
  Sit_Shout,
  Sit_Yawn,
  SitSide_Idle,
  SitSide_Grooming,
  SitSide_Scratch,
  Lie_Idle,
  Lie_FacedUp,
  Lie_FacedUpStretch,
  Lie_LickBody,
  Lie_LickHand,
  DownC,
  DownC_Shout,
  Sleep_Side,
  Sleep_FacedUp,
  Stand_Touch,
  Stand_VoiceTilt,
  Stand_VoiceDown,
  Stand_Threat,
  Stand_ExciteIdle,
};

}  // namespace game
