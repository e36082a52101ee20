/*
 * Lists pet actions as a constexpr table of labels and function pointers, so that a test can loop
 * over them without knowing any method's signature. PET_CALL builds each row from a method name
 * and its fixed arguments; the caller supplies only the driver and the finish action. A method
 * with several variants has a row for each one listed, such as OnLie with 0, 1 and 2.
 */
#pragma once

#include "game/pet/animation/animal_animation_common.h"

namespace game {

/// One way in which the game can ask a pet for an action.
struct PetCall {
  // The source text of the call, such as "OnShout(false, 0)", which tells apart rows that share a
  // method.
  const char* call;
  void (*request)(AnimalAnimationCommon& driver, engine::Action finish);
};

// PET_CALL(OnLie, 2) becomes the label "OnLie(2)" and a lambda that calls driver.OnLie(2, finish).
// Without arguments __VA_OPT__ drops the comma, so OnIdle gets finish alone. The lambda captures
// nothing, which lets it convert to the plain function pointer in PetCall.
#define PET_CALL(method, ...)                                                                                     \
  PetCall {                                                                                                       \
#method "(" #__VA_ARGS__ ")", [](AnimalAnimationCommon & driver,                                              \
                                     engine::Action finish) { driver.method(__VA_ARGS__ __VA_OPT__(, ) finish); } \
  }

/// Every action that reports, once for each trigger or state that its arguments can choose.
inline constexpr PetCall kPetVocabulary[] = {
    PET_CALL(OnIdle),
    PET_CALL(OnIdleExcite),
    PET_CALL(OnHind),
    PET_CALL(OnSit),
    PET_CALL(OnSitSide),
    PET_CALL(OnLie, 0),
    PET_CALL(OnLie, 1),
    PET_CALL(OnLie, 2),
    PET_CALL(OnLieSide),
    PET_CALL(OnSleep),
    PET_CALL(OnFacedup),
    PET_CALL(OnEyeClose),
    PET_CALL(OnFacedUpStretch),
    PET_CALL(OnShout, false, 0),
    PET_CALL(OnShout, true, 0),
    PET_CALL(OnThreat),
    PET_CALL(OnAppeal),
    PET_CALL(OnLickWall),
    PET_CALL(OnShake),
    PET_CALL(OnScratch),
    PET_CALL(OnLickbody),
    PET_CALL(OnGrooming),
    PET_CALL(OnLickHand),
    PET_CALL(OnStretch),
    PET_CALL(OnTiltHead),
    PET_CALL(OnSneeze),
    PET_CALL(OnHowl),
    PET_CALL(OnStamp),
    PET_CALL(OnTouch),
    PET_CALL(OnYawn),
    PET_CALL(OnSmell),
    PET_CALL(OnEat, false),
    PET_CALL(OnEat, true),
    PET_CALL(OnDrink),
    PET_CALL(OnDig),
    PET_CALL(OnPee, false, false),
    PET_CALL(OnPee, true, false),
    PET_CALL(OnPee, false, true),
    PET_CALL(OnSpin, false),
    PET_CALL(OnPaw),
    PET_CALL(OnPawOther),
    PET_CALL(OnSitBeg),
    PET_CALL(OnSurprised),
    PET_CALL(OnTurn),
    PET_CALL(OnJump, false, 0),
    PET_CALL(OnJump, true, 1),
    PET_CALL(OnPickup),
    PET_CALL(OnSitPlay),
    PET_CALL(OnAttack),
    PET_CALL(OnJumpUp),
    PET_CALL(OnJumpDown),
    PET_CALL(OnJumpHurdle),
    PET_CALL(OnSmellObject),
    PET_CALL(OnCatTowerUp),
    PET_CALL(OnCatTowerDown, 1),
    PET_CALL(OnCatTowerDown, 4),
    PET_CALL(OnCatScratcher),
    PET_CALL(OnCatWindowUp, true),
    PET_CALL(OnCatWindowDown),
    PET_CALL(OnRubAgainst, true),
    PET_CALL(OnSliderPositive, false),
    PET_CALL(OnSliderPositive, true),
    PET_CALL(OnSliderNegative),
    PET_CALL(OnLookCardboard, false),
    PET_CALL(OnLookCardboard, true),
    PET_CALL(OnJumpCardboard),
};

#undef PET_CALL

}  // namespace game
