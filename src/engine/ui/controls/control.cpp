/*
 * Moves a control's face down while it is held and back up after it is let go. The pointer
 * handlers only set a flag. `Update` steps the depth towards its target, and `SinkTo` turns the
 * change of depth into a shift of the face.
 */
#include "engine/ui/controls/control.h"

#include "engine/core/time.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

constexpr float kPressSeconds = 0.06f;
constexpr float kReleaseSeconds = 0.14f;

}  // namespace

void Control::Declare(Fields& fields) {
  fields("interactable", _interactable);
  fields("face", _face);
  fields("lip", _lip);
}

void Control::Update() {
  // Speed scales with the lip, so a full press takes 0.06 s whatever its depth.
  const float step = _lip * Time::UnscaledDelta() / (_isHeld ? kPressSeconds : kReleaseSeconds);
  SinkTo(MoveTowards(_depth, _isHeld ? _lip : 0, step));
}

void Control::OnDisable() {
  _isHeld = false;
  SinkTo(0);
}

void Control::OnPointerDown(const PointerEvent&) { _isHeld = _interactable; }
void Control::OnPointerUp(const PointerEvent&) { _isHeld = false; }

void Control::SinkTo(float depth) {
  if (depth == _depth || !_face) return;
  // Shifts by the difference, so the face keeps its own place: going from 2 to 8 deep lowers it by
  // 6.
  _face->SetAnchoredPosition(_face->AnchoredPosition() + Vec2(0, _depth - depth));
  _depth = depth;
}

}  // namespace engine
