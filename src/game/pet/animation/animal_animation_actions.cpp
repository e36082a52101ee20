// The pet's vocabulary: which parameters and which of `PetActions` each call stands for.

#include "game/pet/animation/animal_animation_common.h"

namespace game {
namespace {

using Driver = AnimalAnimationCommon;

}  // namespace

// Postures.

Report Driver::OnIdle(Notify finish) { return Request("ToIdle", finish); }

Report Driver::OnIdleExcite(Notify finish) { return Request("ToIdleExcite", finish); }

Report Driver::OnHind(Notify finish) { return Request("ToStanding", finish); }

Report Driver::OnSit(Notify finish) { return Request("ToSit", finish); }

Report Driver::OnSitSide(Notify finish) { return Request("ToSitSide", finish); }

Report Driver::OnLieSide(Notify finish) { return Request("ToDownSideA", finish); }

Report Driver::OnSleep(Notify finish) { return Request("ToSleep", finish); }

Report Driver::OnFacedup(Notify finish) { return Request("ToLieFacedUp", finish); }

// `OnSleep` uses "ToSleep" too, so the second name is needed to pick out this action.
Report Driver::OnEyeClose(Notify finish) { return Request(FindPetAction("ToSleep", "EyeClose"), finish); }

Report Driver::OnLie(int type, Notify finish) {
  if (type == 1) return Launch(LieDownFlat(), finish);
  return Request(type == 2 ? "ToDownC" : "ToDownA", finish);
}

engine::Routine Driver::LieDownFlat() {
  co_await Reach(FindPetAction("ToDownA"));
  // Read after the first wait, since another trigger may have been reserved meanwhile. The second
  // step is then dropped, so that it does not get in the way of the newer request.
  const bool isReplaced = !_reservedTrigger.empty();
  if (!isReplaced) co_await Reach(FindPetAction("ToDownB"));
}

// Gestures.

Report Driver::OnShout(bool jawOnly, float angle, Notify finish) {
  // Set for both kinds of shout, and before the trigger, so that the angle is in place when the
  // animation starts.
  SetParameter("TurnDirection", angle);
  if (!jawOnly) return Request("Shout", finish);
  // The jaw alone is triggered directly on the animator and does not pass through `Request`.
  // Nothing is waited for: the report is sent and `finish` runs before this returns, even without
  // an animator, so a caller waiting on either can go on.
  if (_myAnimator) _myAnimator->SetTrigger("AddShout");
  const Report report;
  report.Send();
  finish();
  return report;
}

// Sets a trigger directly, with no report and no `finish`. Without an animator the call does
// nothing.
void Driver::AddTired(bool on) {
  if (_myAnimator) _myAnimator->SetTrigger(on ? "TiredOn" : "TiredOff");
}

Report Driver::OnFacedUpStretch(Notify finish) { return Request("FacedUpStretch", finish); }

Report Driver::OnThreat(Notify finish) { return Request("Threat", finish); }

Report Driver::OnAppeal(Notify finish) { return Request("Appeal", finish); }

Report Driver::OnLickWall(Notify finish) { return Request("ToLickWall", finish); }

Report Driver::OnShake(Notify finish) { return Request("Shake", finish); }

Report Driver::OnScratch(Notify finish) { return Request("Scratch", finish); }

Report Driver::OnLickbody(Notify finish) { return Request("ToLickBody", finish); }

Report Driver::OnGrooming(Notify finish) { return Request("Grooming", finish); }

Report Driver::OnLickHand(Notify finish) { return Request("ToLickHand", finish); }

Report Driver::OnStretch(Notify finish) { return Request("Stretch", finish); }

Report Driver::OnTiltHead(Notify finish) { return Request("TiltHead", finish); }

Report Driver::OnSneeze(Notify finish) { return Request("Sneeze", finish); }

Report Driver::OnHowl(Notify finish) { return Request("ToHowl", finish); }

Report Driver::OnStamp(Notify finish) { return Request("ToStamp", finish); }

Report Driver::OnTouch(Notify finish) { return Request("TouchObj", finish); }

Report Driver::OnYawn(Notify finish) { return Request("Yawn", finish); }

Report Driver::OnSmell(Notify finish) { return Request("ToSmell", finish); }

Report Driver::OnEat(bool excite, Notify finish) { return Request(excite ? "ToEatExcite" : "ToEat", finish); }

Report Driver::OnDrink(Notify finish) { return Request("ToDrink", finish); }

Report Driver::OnDig(Notify finish) { return Request("ToDig", finish); }

Report Driver::OnPee(bool right, bool female, Notify finish) {
  // `female` is tested first, so `right` matters only when it is false.
  return Request(female ? "ToPeeFemale" : right ? "ToPeeRight" : "ToPeeLeft", finish);
}

Report Driver::OnSpin(bool reverse, Notify finish) {
  // The side is the opposite of `reverse`: a plain spin passes true, a reversed one false. It is
  // set before the request so that the spin starts with it.
  SetSide(!reverse);
  return Request("ToSpin", finish);
}

Report Driver::OnPaw(Notify finish) { return Request("Paw", finish); }

Report Driver::OnPawOther(Notify finish) { return Request("PawOther", finish); }

Report Driver::OnSitBeg(Notify finish) { return Request("ToBeg", finish); }

Report Driver::OnSurprised(Notify finish) { return Request("Surprised", finish); }

// Turning and play.

Report Driver::OnTurn(Notify finish, Notify away) { return Request("Turn", finish, away); }

Report Driver::OnJump(bool high, float height, Notify finish, Notify away) {
  // A low jump writes 0 whatever `height` says, so the height of an earlier high jump does not
  // linger in the parameter.
  SetParameter("JumpHeight", high ? height : 0);
  return Request(high ? "JumpHigh" : "JumpLow", finish, away);
}

Report Driver::OnPickup(Notify finish, Notify away) { return Request("PickUp", finish, away); }

Report Driver::OnSitPlay(Notify finish) { return Request("ToSitPlay", finish); }

Report Driver::OnAttack(Notify finish) { return Request("Attack", finish); }

// Furniture.

/// The clips that climb furniture cancel the pet's scale with it, so that every breed lands at the same place.
void Driver::SetSizeOfBody() { SetParameter("SizeOfBody", GetNode().WorldScale().x); }

// Uses the pet's own scale; the other overload lets the caller give a different one.
Report Driver::OnSmellObject(Notify finish) { return OnSmellObject(GetNode().WorldScale().x, finish); }

Report Driver::OnSmellObject(float scale, Notify finish) {
  SetParameter("SizeOfBody", scale);
  return Request("Smell", finish);
}

Report Driver::OnJumpUp(Notify finish) {
  // Written anew before each such request, because `OnSmellObject` may have left a caller's scale
  // in the same parameter.
  SetSizeOfBody();
  return Request("JumpUp", finish);
}

Report Driver::OnJumpDown(Notify finish) {
  SetSizeOfBody();
  return Request("JumpDown", finish);
}

Report Driver::OnJumpHurdle(Notify finish, Notify away) {
  // As with the other jumps, the scale must be in place before the trigger.
  SetSizeOfBody();
  return Request("JumpHurdle", finish, away);
}

Report Driver::OnCatTowerUp(Notify finish, Notify away) { return Request("CatJumpUp1", finish, away); }

Report Driver::OnCatTowerDown(int step, Notify finish, Notify away) {
  // The step becomes part of the name: 2 requests "CatJumpDown2". It is not checked here, so the
  // caller must pass a step for which an action exists.
  return Request("CatJumpDown" + std::to_string(step), finish, away);
}

Report Driver::OnCatScratcher(Notify finish) { return Request("ToStandingScratch", finish); }

Report Driver::OnCatWindowUp(bool right, Notify finish, Notify away) {
  // The side is stored first, as the request itself carries only the trigger's name.
  SetSide(right);
  return Request("CatWindowJumpUp", finish, away);
}

Report Driver::OnCatWindowDown(Notify finish, Notify away) { return Request("CatWindowJumpDown", finish, away); }

Report Driver::OnRubAgainst(bool right, Notify finish) {
  SetSide(right);
  return Request("Rub", finish);
}

Report Driver::OnSliderPositive(bool slide, Notify finish) {
  SetSizeOfBody();
  // Both outcomes share the "Slide" trigger and differ only in the second name, so the trigger
  // alone would not tell them apart: `slide` picks "Idle", otherwise "Slide_Idle".
  return Request(FindPetAction("Slide", slide ? "Idle" : "Slide_Idle"), finish);
}

Report Driver::OnSliderNegative(Notify finish) {
  // A failed slide has a trigger of its own but needs the body size just as the others do.
  SetSizeOfBody();
  return Request("SlideFail", finish);
}

Report Driver::OnLookCardboard(bool inner, Notify finish) {
  return Request(inner ? "Cardboard_LookInto" : "Cardboard_LookAround", finish);
}

Report Driver::OnJumpCardboard(Notify finish) { return Request("Cardboard_Jump", finish); }

}  // namespace game
