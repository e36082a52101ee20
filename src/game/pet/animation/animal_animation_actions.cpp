// The pet's vocabulary: each action's trigger, and the states in which it counts as done. A gesture that names the
// posture it starts from reports when it has played and come back.

#include "game/pet/animation/animal_animation_common.h"

namespace game {
namespace {

using Driver = AnimalAnimationCommon;

}  // namespace

// Postures.

Report Driver::OnIdle(Notify finish) {
  return Request({"ToIdle", {"Idle"}}, finish);
}

Report Driver::OnIdleExcite(Notify finish) {
  return Request({"ToIdleExcite", {"IdleExcite_Idle"}}, finish);
}

Report Driver::OnHind(Notify finish) {
  return Request({"ToStanding", {"Standing"}}, finish);
}

Report Driver::OnSit(Notify finish) {
  return Request({"ToSit", {"Blend_Sit"}}, finish);
}

Report Driver::OnSitSide(Notify finish) {
  return Request({"ToSitSide", {"SitSide_Idle"}}, finish);
}

Report Driver::OnLieSide(Notify finish) {
  return Request({"ToDownSideA", {"DownSideA_Idle"}}, finish);
}

Report Driver::OnSleep(Notify finish) {
  return Request({"ToSleep", {"Blend_Sleep"}}, finish);
}

Report Driver::OnFacedup(Notify finish) {
  return Request({"ToLieFacedUp", {"LieFacedUp"}}, finish);
}

Report Driver::OnEyeClose(Notify finish) { return Request({"ToSleep", {"EyeClose"}, kEyeLayer}, finish); }

Report Driver::OnLie(int type, Notify finish) {
  if (type == 1) return Launch(LieDownFlat(), finish);
  return type == 2 ? Request({"ToDownC", {"Blend_DownC"}}, finish) : Request({"ToDownA", {"DownA"}}, finish);
}

engine::Routine Driver::LieDownFlat() {
  const Action belly{"ToDownA", {"DownA"}};
  const Action chin{"ToDownB", {"DownB"}};
  co_await Reach(belly);
  const bool isReplaced = !_reserved.trigger.empty();
  if (!isReplaced) co_await Reach(chin);
}

// Gestures.

Report Driver::OnShout(bool jawOnly, float angle, Notify finish) {
  SetParameter("TurnDirection", angle);
  if (!jawOnly) {
    return Request({"Shout", {"Idle", "Blend_Sit", "IdleExcite_Shout", "IdleExcite_Shout2", "Blend_DownC"}}, finish);
  }
  if (_myAnimator) _myAnimator->SetTrigger("AddShout");
  const Report report;
  report.Send();
  finish();
  return report;
}

void Driver::AddTired(bool on) {
  if (_myAnimator) _myAnimator->SetTrigger(on ? "TiredOn" : "TiredOff");
}

Report Driver::OnFacedUpStretch(Notify finish) {
  return Request({"FacedUpStretch", {"FacedUpStretch"}}, finish);
}

Report Driver::OnThreat(Notify finish) {
  return Request({"Threat", {"IdleExcite_Idle"}}, finish);
}

Report Driver::OnAppeal(Notify finish) {
  return Request({"Appeal", {"Standing"}}, finish);
}

Report Driver::OnLickWall(Notify finish) {
  return Request({"ToLickWall", {"Standing_LickWall"}}, finish);
}

Report Driver::OnShake(Notify finish) {
  return Request({"Shake", {"Idle"}}, finish);
}

Report Driver::OnScratch(Notify finish) {
  return Request({"Scratch", {"Blend_Sit", "SitSide_Idle"}}, finish);
}

Report Driver::OnLickbody(Notify finish) {
  return Request({"ToLickBody", {"Sit_LickBody_Idle", "DownSideA_LickBody_Idle"}}, finish);
}

Report Driver::OnGrooming(Notify finish) {
  return Request({"Grooming", {"SitSide_Idle"}}, finish);
}

Report Driver::OnLickHand(Notify finish) {
  return Request({"ToLickHand", {"Sit_LickHand_Idle", "DownSideA_LickHand_Idle", "DownA_LickHand_Idle"}}, finish);
}

Report Driver::OnStretch(Notify finish) {
  return Request({"Stretch", {"Idle"}}, finish);
}

Report Driver::OnTiltHead(Notify finish) {
  return Request({"TiltHead", {"Idle", "WalkRunStart"}}, finish);
}

Report Driver::OnSneeze(Notify finish) {
  return Request({"Sneeze", {"Idle", "WalkRunStart"}}, finish);
}

Report Driver::OnHowl(Notify finish) {
  return Request({"ToHowl", {"Idle_Howl_Idle", "Sit_Howl_Idle"}}, finish);
}

Report Driver::OnStamp(Notify finish) {
  return Request({"ToStamp", {"Idle_Stamp_Idle"}}, finish);
}

Report Driver::OnTouch(Notify finish) {
  return Request({"TouchObj", {"Idle"}}, finish);
}

Report Driver::OnYawn(Notify finish) {
  return Request({"Yawn", {"Blend_Sit", "DownA"}}, finish);
}

Report Driver::OnSmell(Notify finish) {
  return Request({"ToSmell", {"Smell"}}, finish);
}

Report Driver::OnEat(bool excite, Notify finish) {
  const std::string state = excite ? "EatExcite" : "Eat";
  return Request({"To" + state, {state}}, finish);
}

Report Driver::OnDrink(Notify finish) {
  return Request({"ToDrink", {"Drink"}}, finish);
}

Report Driver::OnDig(Notify finish) {
  return Request({"ToDig", {"Dig"}}, finish);
}

Report Driver::OnPee(bool right, bool female, Notify finish) {
  const std::string state = female ? "PeeFemale" : right ? "PeeRight" : "PeeLeft";
  return Request({"To" + state, {state}}, finish);
}

Report Driver::OnSpin(bool reverse, Notify finish) {
  SetSide(!reverse);
  return Request({"ToSpin", {"Idle_Spin"}}, finish);
}

Report Driver::OnPaw(Notify finish) {
  return Request({"Paw", {"Sit_Paw"}}, finish);
}

Report Driver::OnPawOther(Notify finish) {
  return Request({"PawOther", {"Sit_PawOther"}}, finish);
}

Report Driver::OnSitBeg(Notify finish) {
  return Request({"ToBeg", {"Sit_Beg_Idle"}}, finish);
}

Report Driver::OnSurprised(Notify finish) {
  return Request({"Surprised", {"Idle"}}, finish);
}

// Turning and play.

Report Driver::OnTurn(Notify finish, Notify away) {
  return Request({"Turn", {"Turn"}}, finish, away);
}

Report Driver::OnJump(bool high, float height, Notify finish, Notify away) {
  SetParameter("JumpHeight", high ? height : 0);
  const std::string state = high ? "JumpHigh" : "JumpLow";
  return Request({state, {state}}, finish, away);
}

Report Driver::OnPickup(Notify finish, Notify away) {
  return Request({"PickUp", {"Idle_PickUp"}}, finish, away);
}

Report Driver::OnSitPlay(Notify finish) {
  return Request({"ToSitPlay", {"SitPlay"}}, finish);
}

Report Driver::OnAttack(Notify finish) {
  return Request({"Attack", {"SitPlayAttack", "SitPlayAttack2"}}, finish);
}

// Furniture.

/// The clips that climb furniture cancel the pet's scale with it, so that every breed lands at the same place.
void Driver::SetSizeOfBody() { SetParameter("SizeOfBody", GetNode().WorldScale().x); }

Report Driver::OnSmellObject(Notify finish) { return OnSmellObject(GetNode().WorldScale().x, finish); }

Report Driver::OnSmellObject(float scale, Notify finish) {
  SetParameter("SizeOfBody", scale);
  return Request({"Smell", {"Idle"}}, finish);
}

Report Driver::OnJumpUp(Notify finish) {
  SetSizeOfBody();
  return Request({"JumpUp", {"JumpUp"}}, finish);
}

Report Driver::OnJumpDown(Notify finish) {
  SetSizeOfBody();
  return Request({"JumpDown", {"JumpDown"}}, finish);
}

Report Driver::OnJumpHurdle(Notify finish, Notify away) {
  SetSizeOfBody();
  return Request({"JumpHurdle", {"JumpHurdle"}}, finish, away);
}

Report Driver::OnCatTowerUp(Notify finish, Notify away) {
  return Request({"CatJumpUp1", {"Cat_CatTower_JumpUp1"}}, finish, away);
}

Report Driver::OnCatTowerDown(int step, Notify finish, Notify away) {
  const std::string number = std::to_string(step);
  return Request({"CatJumpDown" + number, {"Cat_CatTower_JumpDown" + number}}, finish, away);
}

Report Driver::OnCatScratcher(Notify finish) {
  return Request({"ToStandingScratch", {"StandingScratch_Idle"}}, finish);
}

Report Driver::OnCatWindowUp(bool right, Notify finish, Notify away) {
  SetSide(right);
  return Request({"CatWindowJumpUp", {"Cat_CatWindow_JumpUp"}}, finish, away);
}

Report Driver::OnCatWindowDown(Notify finish, Notify away) {
  return Request({"CatWindowJumpDown", {"Cat_CatWindow_JumpDown"}}, finish, away);
}

Report Driver::OnRubAgainst(bool right, Notify finish) {
  SetSide(right);
  return Request({"Rub", {"Idle", "WalkRunStart"}}, finish);
}

Report Driver::OnSliderPositive(bool slide, Notify finish) {
  SetSizeOfBody();
  return Request({"Slide", {slide ? "Idle" : "Slide_Idle"}}, finish);
}

Report Driver::OnSliderNegative(Notify finish) {
  SetSizeOfBody();
  return Request({"SlideFail", {"Idle"}}, finish);
}

Report Driver::OnLookCardboard(bool inner, Notify finish) {
  const std::string state = inner ? "Cardboard_LookInto" : "Cardboard_LookAround";
  return Request({state, {state}}, finish);
}

Report Driver::OnJumpCardboard(Notify finish) {
  return Request({"Cardboard_Jump", {"Idle"}}, finish);
}

}  // namespace game
