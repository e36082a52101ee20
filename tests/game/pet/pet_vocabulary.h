#pragma once

#include "game/pet/animation/animal_animation_common.h"

namespace game {

/// One way in which the game can ask a pet for an action.
struct PetAction {
  const char* call;
  void (*request)(AnimalAnimationCommon& driver, engine::Action finish);
};

#define PET_ACTION(method, ...)                                                              \
  PetAction {                                                                                \
    #method "(" #__VA_ARGS__ ")", [](AnimalAnimationCommon& driver, engine::Action finish) { \
      driver.method(__VA_ARGS__ __VA_OPT__(, ) finish);                                      \
    }                                                                                        \
  }

/// Every action that reports, once for each trigger or state that its arguments can choose.
inline constexpr PetAction kPetVocabulary[] = {
    PET_ACTION(OnIdle),
    PET_ACTION(OnIdleExcite),
    PET_ACTION(OnHind),
    PET_ACTION(OnSit),
    PET_ACTION(OnSitSide),
    PET_ACTION(OnLie, 0),
    PET_ACTION(OnLie, 1),
    PET_ACTION(OnLie, 2),
    PET_ACTION(OnLieSide),
    PET_ACTION(OnSleep),
    PET_ACTION(OnFacedup),
    PET_ACTION(OnEyeClose),
    PET_ACTION(OnFacedUpStretch),
    PET_ACTION(OnShout, false, 0),
    PET_ACTION(OnShout, true, 0),
    PET_ACTION(OnThreat),
    PET_ACTION(OnAppeal),
    PET_ACTION(OnLickWall),
    PET_ACTION(OnShake),
    PET_ACTION(OnScratch),
    PET_ACTION(OnLickbody),
    PET_ACTION(OnGrooming),
    PET_ACTION(OnLickHand),
    PET_ACTION(OnStretch),
    PET_ACTION(OnTiltHead),
    PET_ACTION(OnSneeze),
    PET_ACTION(OnHowl),
    PET_ACTION(OnStamp),
    PET_ACTION(OnTouch),
    PET_ACTION(OnYawn),
    PET_ACTION(OnSmell),
    PET_ACTION(OnEat, false),
    PET_ACTION(OnEat, true),
    PET_ACTION(OnDrink),
    PET_ACTION(OnDig),
    PET_ACTION(OnPee, false, false),
    PET_ACTION(OnPee, true, false),
    PET_ACTION(OnPee, false, true),
    PET_ACTION(OnSpin, false),
    PET_ACTION(OnPaw),
    PET_ACTION(OnPawOther),
    PET_ACTION(OnSitBeg),
    PET_ACTION(OnSurprised),
    PET_ACTION(OnTurn),
    PET_ACTION(OnJump, false, 0),
    PET_ACTION(OnJump, true, 1),
    PET_ACTION(OnPickup),
    PET_ACTION(OnSitPlay),
    PET_ACTION(OnAttack),
    PET_ACTION(OnJumpUp),
    PET_ACTION(OnJumpDown),
    PET_ACTION(OnJumpHurdle),
    PET_ACTION(OnSmellObject),
    PET_ACTION(OnCatTowerUp),
    PET_ACTION(OnCatTowerDown, 1),
    PET_ACTION(OnCatTowerDown, 4),
    PET_ACTION(OnCatScratcher),
    PET_ACTION(OnCatWindowUp, true),
    PET_ACTION(OnCatWindowDown),
    PET_ACTION(OnRubAgainst, true),
    PET_ACTION(OnSliderPositive, false),
    PET_ACTION(OnSliderPositive, true),
    PET_ACTION(OnSliderNegative),
    PET_ACTION(OnLookCardboard, false),
    PET_ACTION(OnLookCardboard, true),
    PET_ACTION(OnJumpCardboard),
};

#undef PET_ACTION

}  // namespace game
