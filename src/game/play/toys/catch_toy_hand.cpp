/*
 * Lays a hand model on a stroke point and rocks it from side to side. `VisibleHand` has to come
 * first, since it sets the point from which `SetHandForm` works out the pose; without a point
 * `SetHandForm` does nothing. `OnStroke` then starts a routine that changes the roll frame by
 * frame, poses the hand through `SetHandForm` and plays the sound until its question says no.
 */
#include "game/play/toys/catch_toy_hand.h"

#include "engine/animation/animation_assets.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "game/foundation/sound/audio.h"

namespace game {

ENGINE_COMPONENT(CatchToyHand);
ENGINE_COMPONENT(CatchToyEffects);

namespace {

constexpr const char* kHandState = "HandState";
constexpr int kStrokingHand = 0;
constexpr float kSwingRate = 360;  ///< Degrees a second.
constexpr float kHandPitch = -60;  ///< Degrees: the palm tilts down onto the brow.
// Metres below the stroke point at scale 1, along the point's own down axis.
constexpr float kBelowPoint = 0.04f;
const engine::Vec3 kPalmOffset{0, 0.06f, 0.03f};  ///< Metres from the palm to the hand's origin, at scale 1.

}  // namespace

void CatchToyHand::Declare(engine::Fields& fields) {
  Component::Declare(fields);
  fields.Required("hand", Hand);
  fields("strokeValue", StrokeValue);
}

engine::Result<> CatchToyHand::Validate() const {
  const engine::Ref<engine::Animator> animator =
      Hand ? Hand->GetInChildren<engine::Animator>(engine::Inactive::Include) : nullptr;
  // A hand without an animator or a graph is accepted, since the swing turns the node itself.
  if (!animator || !animator->GetGraph()) return {};
  const auto& parameters = animator->GetGraph()->Data().parameters;
  const int index = animator->GetGraph()->Data().FindParameter(kHandState);
  if (index < 0 || parameters[index].type != engine::graph::ParameterType::Int) {
    return engine::Error{engine::Format("the hand's animator {0} needs an int \"{1}\", its form while it strokes",
                                        animator->GetGraph()->Name(), kHandState)};
  }
  return {};
}

void CatchToyHand::Start() {
  if (Hand) {
    _handAnimator = Hand->GetInChildren<engine::Animator>(engine::Inactive::Include);
    if (_handAnimator) _handAnimator->SetFloat(kHandState, kStrokingHand);
  }
  _defaultScale = GetNode().WorldScale().x;
}

void CatchToyHand::VisibleHand(engine::Ref<engine::Node> strokePoint) {
  // A repeated call with the same point leaves the pose alone, so it does not set the roll of a
  // running swing back to 0.
  if (strokePoint == _centerTransform) return;
  _centerTransform = strokePoint;
  if (!Hand) return;
  Hand->SetActive(static_cast<bool>(strokePoint));
  if (strokePoint) SetHandForm(0);
}

void CatchToyHand::SetHandForm(float roll) {
  if (!Hand || !_centerTransform) return;
  const engine::Ref<engine::Camera> camera = engine::Camera::Main();
  // Only the camera's turn about the up axis counts, so the hand turns with the view but keeps its
  // own pitch when the camera looks up or down.
  const float yaw = camera ? camera->GetNode().EulerAngles().y : 0;
  const engine::Quat rotation = engine::AngleAxis(yaw, engine::kUp) * engine::Euler(kHandPitch, 0, roll);
  const engine::Node& point = *_centerTransform;
  const float s = point.WorldScale().z;
  Hand->SetRotation(rotation);
  // The first shift follows the point's rotation, the second the hand's, so the origin moves with
  // the roll while the palm stays in place. Both grow with the point: at scale 2 the first is 0.08
  // m.
  Hand->SetPosition(point.Position() + point.Rotation() * -engine::kUp * kBelowPoint * s + rotation * kPalmOffset * s);
  Hand->SetLocalScale(point.WorldScale() * _defaultScale);
}

void CatchToyHand::CallStrokeSound() {
  if (!Hand) return;
  const engine::Ref<engine::AudioSource> source = Hand->Get<engine::AudioSource>();
  if (!source || !Audio::GameSE().touchStroke) return;
  source->group = &Audio::Mixer().se;
  source->PlayOneShot(Audio::GameSE().touchStroke);
}

void CatchToyHand::OnStroke(ContinueQuestion question) {
  _strokeRoutine = OnStrokeRoutine(std::move(question));
  StartRoutine(_strokeRoutine);
}

engine::Routine CatchToyHand::OnStrokeRoutine(ContinueQuestion question) {
  CallStrokeSound();
  float roll = 0;
  float direction = 1;
  for (;;) {
    roll += direction * kSwingRate * engine::Time::Delta();
    // With 35 degrees the first swing runs from 0 to 35 to -35, 105 degrees in about 0.3 seconds;
    // later ones cover 140 degrees in about 0.4.
    if (direction > 0 && roll >= StrokeValue) {
      direction = -1;
      CallStrokeSound();
    } else if (direction < 0 && roll <= -StrokeValue) {
      direction = 1;
      // An empty question counts as a no, which gives a single swing. A no leaves before
      // `SetHandForm`, so the hand keeps the pose of the frame before.
      if (!question || !question()) co_return;
      CallStrokeSound();
    }
    SetHandForm(roll);
    co_await engine::NextFrame();
  }
}

}  // namespace game
