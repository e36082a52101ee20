#include "game/foundation/screen/keep_pet_in_view.h"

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

engine::Result<> KeepPetInView::Validate() const {
  if (GetNode().Get<engine::CanvasGroup>()) return {};
  return engine::Error{"KeepPetInView needs a CanvasGroup on its node"};
}

void KeepPetInView::Update() {
  if (GetNode().Get<engine::CanvasGroup>()->alpha <= 0) return;
  if (const auto camera = engine::Camera::Main()) {
    camera->GetNode().GetOrAdd<PictureLift>().Ask(_lift / engine::Screen::kHeight);
  }
}

}  // namespace game
