#include "game/foundation/screen/keep_pet_in_view.h"

#include <algorithm>
#include <optional>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"

namespace game {
namespace {

/// Eases its camera's picture to where this frame's panels want it, and back once there are none.
class PictureLift final : public engine::Component {
 public:
  void Ask(float share) { _wanted = std::max(_wanted, share); }

 private:
  void LateUpdate() override {
    constexpr float kRate = 9;  // Per second.
    constexpr float kArrived = 1e-4f;
    const float wanted = std::exchange(_wanted, 0);
    float& shift = GetNode().Get<engine::Camera>()->shift;
    shift = engine::Lerp(shift, wanted, 1 - std::exp(-kRate * engine::Time::UnscaledDelta()));
    if (std::abs(shift - wanted) < kArrived) shift = wanted;
  }

  float _wanted = 0;
};

}  // namespace

ENGINE_COMPONENT(KeepPetInView);

void KeepPetInView::Declare(engine::Fields& fields) {
  fields("lift", _lift);
  fields("clear", _clear);
  fields("most", _most);
}

engine::Result<> KeepPetInView::Validate() const {
  if (!GetNode().Get<engine::CanvasGroup>()) return engine::Error{"KeepPetInView needs a CanvasGroup on its node"};
  if (_clear > 0 && _most <= 0) return engine::Error{"KeepPetInView needs the most that a face lifts the picture"};
  return {};
}

float KeepPetInView::LiftFor(const engine::Camera& camera) const {
  if (_clear <= 0 || !petFaces) return _lift;
  std::optional<engine::Vec3> nearest;
  for (const engine::Vec3& face : petFaces()) {
    // Where it would be in the picture without the lift: a face outside it, as one parked below the floor, is not seen.
    engine::Vec3 seen = camera.WorldToViewportPoint(face);
    seen.y -= camera.shift;
    const bool inPicture = seen.z > 0 && seen.x >= 0 && seen.x <= 1 && seen.y >= 0 && seen.y <= 1;
    if (inPicture && (!nearest || seen.z < nearest->z)) nearest = seen;
  }
  if (!nearest) return _lift;
  const float unlifted = nearest->y * engine::Screen::kHeight;
  return std::clamp(_clear - unlifted, 0.0f, _most);
}

void KeepPetInView::Update() {
  if (GetNode().Get<engine::CanvasGroup>()->alpha <= 0) return;
  if (const auto camera = engine::Camera::Main()) {
    camera->GetNode().GetOrAdd<PictureLift>().Ask(LiftFor(*camera) / engine::Screen::kHeight);
  }
}

}  // namespace game
