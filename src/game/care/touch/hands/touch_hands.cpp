/*
 * Shows, places and animates two hands or the brushes that replace them. A request for a hand type
 * passes through ChangeHandType, which puts that type's routine into a single slot, so the routine
 * of the last type ends there. The routines choose the visible sides, then fire the animation,
 * then set the opacity. Placing is separate: the form methods move the models of a side whether
 * they show or not.
 */
#include "game/care/touch/hands/touch_hands.h"

#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/routine_slot.h"

namespace game {
namespace {

using engine::Node;
using engine::Quat;
using engine::Ref;
using engine::Routine;
using engine::Vec3;

constexpr char kStroke[] = "Stroke";
constexpr char kPicking[] = "Picking";

}  // namespace

ENGINE_COMPONENT(TouchCommunicationHands);

void TouchCommunicationHands::Declare(engine::Fields& fields) {
  fields("StandardDepthShader", StandardDepthShader);
  fields("LeftHand", _left.hand.node);
  fields("RightHand", _right.hand.node);
  fields("LeftBrush", _left.brush.node);
  fields("RightBrush", _right.brush.node);
}

void TouchCommunicationHands::Start() {
  for (Model* model : Models()) CopyDepthMaterials(*model);
  for (Side* side : {&_left, &_right}) {
    // Inactive nodes are searched too, since a hand may be hidden when this runs.
    if (side->hand.node) side->animator = side->hand.node->GetInChildren<engine::Animator>(engine::Inactive::Include);
  }
}

void TouchCommunicationHands::CopyDepthMaterials(Model& model) {
  if (!model.node || !StandardDepthShader) return;
  for (const auto& renderer : model.node->GetAllInChildren<engine::Renderer>(engine::Inactive::Include)) {
    for (size_t place = 0; place < renderer->Materials().size(); ++place) {
      if (renderer->Materials()[place]->GetShader() != StandardDepthShader) continue;
      // The model gets its own material in this place, so that fading it does not fade other
      // objects that share the material.
      model.depthMaterials.push_back(renderer->OwnMaterial(place));
    }
  }
}

void TouchCommunicationHands::SetCommunicationTarget(Ref<Node> pet) {
  if (!pet) return;
  for (Model* model : Models()) {
    // Place reads this scale back, so the distance between hand and fur grows with the pet.
    if (model->node) model->node->SetLocalScale(pet->LocalScale());
  }
}

void TouchCommunicationHands::SetBrush(bool brush) {
  _isBrush = brush;
  // Going back to no type matters here: if the type stayed, asking for it again would change
  // nothing and the new tool would not appear.
  OnNone();
}

void TouchCommunicationHands::OnNone() {
  // The routine is stopped before the models are hidden, so that a tickling loop does not run on
  // behind them.
  engine::ClearRoutine(_handUpdateRoutine);
  _currentHandType = HandType::HAND_NONE;
  Show(false, false);
}

void TouchCommunicationHands::OnIdle() { ChangeHandType(HandType::HAND_IDLE, OnIdleRoutine()); }

void TouchCommunicationHands::OnStrokeNormal(bool right) {
  // This comes in every frame of a stroke, and making a routine allocates.
  if (_currentHandType != HandType::HAND_NORMAL) ChangeHandType(HandType::HAND_NORMAL, OnStrokeNormalRoutine(right));
}

void TouchCommunicationHands::OnTickling(bool right) {
  // The first tickle sets 0, and further ones give 1, 0, 1. ChangeHandType ignores the repeats, so
  // this flip is the only sign the running routine gets of them.
  _currentTicking = _currentHandType == HandType::HAND_TICKLING ? 1 - _currentTicking : 0;
  ChangeHandType(HandType::HAND_TICKLING, OnTicklingRoutine(right));
}

void TouchCommunicationHands::OnPicking() { ChangeHandType(HandType::HAND_PICKING, OnPickingRoutine()); }

void TouchCommunicationHands::OnShouted(bool both) { ChangeHandType(HandType::HAND_SHOUTED, OnShoutedRoutine(both)); }

void TouchCommunicationHands::ChangeHandType(HandType type, Routine routine) {
  // A repeat is dropped whole, its arguments included: asking for the same type with the other
  // hand does not change sides.
  if (type == _currentHandType) return;
  _currentHandType = type;
  engine::ReplaceRoutine(*this, _handUpdateRoutine, std::move(routine));
}

Routine TouchCommunicationHands::OnIdleRoutine() {
  Show(false, false);
  ChangeOpaqueTranslucent(false);
  co_return;
}

Routine TouchCommunicationHands::OnStrokeNormalRoutine(bool right) {
  Show(!right, right);
  ChangeAnimaState(kStroke);
  ChangeOpaqueTranslucent(true);
  co_return;
}

Routine TouchCommunicationHands::OnTicklingRoutine(bool right) {
  co_await OnStrokeNormalRoutine(right);
  // `beat` holds the value last seen. When a further tickle turns 0 into 1, the exchange returns
  // 0, which differs from 1, and the motion is fired once; in the next frame both are 1 and
  // nothing happens.
  for (int beat = _currentTicking;; co_await engine::NextFrame()) {
    if (std::exchange(beat, _currentTicking) != _currentTicking) ChangeAnimaState(kStroke);
  }
}

Routine TouchCommunicationHands::OnPickingRoutine() {
  Show(true, true);
  ChangeAnimaState(kPicking);
  ChangeOpaqueTranslucent(true);
  co_return;
}

Routine TouchCommunicationHands::OnShoutedRoutine(bool both) {
  // The right hand shows in either case, the left only for `both`. Opacity is not set, so it stays
  // as the previous type left it.
  Show(both, true);
  ChangeAnimaState(kStroke);
  co_return;
}

void TouchCommunicationHands::Show(bool left, bool right) {
  for (const auto& [side, shown] : {std::pair(&_left, left), std::pair(&_right, right)}) {
    // Hand and brush of a side never show together: `_isBrush` picks which of them follows
    // `shown`.
    if (side->hand.node) side->hand.node->SetActive(shown && !_isBrush);
    if (side->brush.node) side->brush.node->SetActive(shown && _isBrush);
  }
}

/// Only the hands that show take the trigger.
void TouchCommunicationHands::ChangeAnimaState(std::string_view trigger) {
  for (const auto& animator : {_left.animator, _right.animator}) {
    // Show has to run before this, because a hand that is still hidden is passed over. While
    // brushes are in use the hands are inactive, so no trigger is set.
    if (!animator || !animator->GetNode().IsActiveInHierarchy()) continue;
    // Both triggers are cleared so that one still pending from the last type cannot play after the
    // new one.
    animator->ResetTrigger(kStroke);
    animator->ResetTrigger(kPicking);
    animator->SetTrigger(trigger);
  }
}

void TouchCommunicationHands::ChangeOpaqueTranslucent(bool opaque) {
  constexpr float kTranslucent = 0.5f;
  for (const Model* model : Models()) {
    for (const auto& material : model->depthMaterials) material->SetAlpha(opaque ? 1 : kTranslucent);
  }
}

Ref<Node> TouchCommunicationHands::GetValidHandTransform() const {
  if (_currentHandType == HandType::HAND_IDLE) return nullptr;
  // The order decides when both sides show: the left hand comes before the right.
  for (const Ref<Node>& model : {_left.hand.node, _right.hand.node, _left.brush.node, _right.brush.node}) {
    if (model && model->IsActive()) return model;
  }
  return nullptr;
}

Vec3 TouchCommunicationHands::SetLeftHandForm(bool pick, Vec3 position, Quat rotation, Vec3 offset) {
  // The pinch turn mirrors that of the right hand, with 90 degrees here against -90 there about
  // the same two axes.
  return Place(_left, position, rotation, pick ? engine::Euler(0, 90, 90) : Quat(), offset);
}

Vec3 TouchCommunicationHands::SetRightHandForm(bool pick, Vec3 position, Quat rotation, Vec3 offset) {
  return Place(_right, position, rotation, pick ? engine::Euler(0, -90, -90) : Quat(), offset);
}

Vec3 TouchCommunicationHands::Place(Side& side, Vec3 position, Quat rotation, Quat handTurn, Vec3 offset) {
  // Without a hand the brush is not placed either, and the caller gets its own point back.
  if (!side.hand.node) return position;
  const Vec3 worldOffset = engine::Camera::Main()->GetNode().Rotation() * offset;
  const auto put = [&](Node& model, Quat turned) {
    // The offset is taken away, scaled by each model's own size. With an unturned camera, an
    // offset of 0.1 in z and a scale of 2, a point at z = 1 puts the model at 0.8.
    model.SetPosition(position - worldOffset * model.WorldScale().x);
    model.SetRotation(turned);
  };

  // The extra turn is on the right of the product, so it acts about the hand's own axes. The brush
  // is never turned to pinch.
  put(*side.hand.node, rotation * handTurn);
  if (side.brush.node) put(*side.brush.node, rotation);
  return side.hand.node->Position();
}

}  // namespace game
