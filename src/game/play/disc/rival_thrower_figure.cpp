/*
 * Dress leaves one look active under the thrower node, and the constructor later finds that look
 * by its active state, so dressing has to come first.
 */
#include "game/play/disc/rival_thrower_figure.h"

#include <string>

#include "engine/animation/animator.h"

namespace game {

namespace {

constexpr const char* kThrower = "Thrower";

}  // namespace

void RivalThrowerFigure::Dress(engine::Node& rival, int dogId) {
  const engine::Ref<engine::Node> thrower = rival.FindChild(kThrower);
  if (!thrower || thrower->ChildCount() == 0) return;
  engine::Ref<engine::Node> chosen = thrower->FindChild("Look" + std::to_string(dogId));
  if (!chosen) chosen = thrower->Children().front();
  for (engine::Node* look : thrower->Children()) look->SetActive(look == chosen.Get());
}

// Takes the first active look. If that has no "HandR", Exists is false although Swing can still
// trigger the animator.
RivalThrowerFigure::RivalThrowerFigure(const engine::Node& rival) {
  const engine::Ref<engine::Node> thrower = rival.FindChild(kThrower);
  if (!thrower) return;
  for (engine::Node* look : thrower->Children()) {
    if (!look->IsActive()) continue;
    _look = look;
    _hand = look->Search("HandR");
    return;
  }
}

void RivalThrowerFigure::Swing() const {
  if (!_look) return;
  // A look without an animator simply doesn't swing.
  if (const auto animator = _look->Get<engine::Animator>()) animator->SetTrigger("Throw");
}

}  // namespace game
