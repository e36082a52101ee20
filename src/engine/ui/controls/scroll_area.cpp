/*
 * Scrolls by changing the content's anchored position. Dragging, the wheel, the scrollbar and
 * `Reveal` move it directly, while `LateUpdate` coasts when no finger holds it. `LateUpdate` then
 * compares the position with the last one it saw, and from that step it gets the speed, refreshes
 * the scrollbar and tells listeners, so they hear once a frame however the content was moved.
 */
#include "engine/ui/controls/scroll_area.h"

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/scrollbar.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

constexpr float kSpeedKeptPerSecond = 0.135f;
constexpr float kRestingSpeed = 5;  // Units a second.
constexpr float kSpringRate = 14;   // Per second.
constexpr float kVelocityFollowRate = 20;
constexpr float kStretchResistance = 0.6f;
constexpr float kWheelStep = 140;  // Units a notch.
constexpr float kSlack = 0.01f;    // Units that count as nothing.
constexpr float kShortestHandle = 0.12f;

}  // namespace

ENGINE_COMPONENT(ScrollArea);

void ScrollArea::Declare(Fields& fields) {
  fields.Required("content", _content);
  fields("scrollbar", _scrollbar);
  fields("horizontal", horizontal);
  fields("vertical", vertical);
  fields("inertia", inertia);
  fields("elastic", elastic);
}

Result<> ScrollArea::Validate() const {
  // `View` dereferences the parent and its rect without a check, so both must exist.
  const Node* view = _content->GetNode().Parent();
  if (!view || !view->Get<RectTransform>()) return Error{"the content's parent needs a rect"};
  return {};
}

void ScrollArea::OnEnable() {
  if (_scrollbar) _scrollbar->onValueChanged.Add(Bind(&ScrollArea::OnScrollbarMoved));
}

void ScrollArea::OnDisable() {
  _isDragging = false;
  StopMovement();
}

void ScrollArea::LateUpdate() {
  const float seconds = Time::UnscaledDelta();
  // Also keeps the division by `seconds` below from meeting zero, as when no time has passed.
  if (!_content || seconds <= 0) return;
  if (!_isDragging) Coast(seconds);

  const Vec2 step = _content->AnchoredPosition() - _lastPosition;
  _lastPosition = _content->AnchoredPosition();
  // Eases towards the latest speed, by a third at 60 frames a second, so that one uneven frame
  // does not decide how the content flies off on release. Without inertia the speed stays at the
  // zero set when the drag began.
  if (_isDragging && inertia) _velocity = Lerp(_velocity, step / seconds, seconds * kVelocityFollowRate);
  UpdateScrollbar();
  if (step != Vec2(0)) onValueChanged.Emit(NormalizedPosition());
}

void ScrollArea::OnBeginDrag(const PointerEvent& event) {
  _isDragging = true;
  // Measured in the view's space, which stays still while the content moves. Keeping the offset
  // stops the content from jumping to the finger.
  _grip = _content->AnchoredPosition() - View().ScreenToLocal(event.position);
  StopMovement();
}

void ScrollArea::OnDrag(const PointerEvent& event) {
  if (!_isDragging) return;
  MoveContent(View().ScreenToLocal(event.position) + _grip - _content->AnchoredPosition());
  // Gives back part of the overshoot: 100 units too far shows as 40 when elastic, and as 0
  // otherwise. The next drag starts again from the grip, so this does not add up.
  MoveContent(-Overshoot() * (elastic ? kStretchResistance : 1));
}

void ScrollArea::OnEndDrag(const PointerEvent&) { _isDragging = false; }

void ScrollArea::OnWheel(float notches) {
  StopMovement();
  MoveContent((vertical ? Vec2(0, -1) : Vec2(1, 0)) * notches * kWheelStep);
  // Takes back the whole overshoot, so the wheel does not stretch even elastic content.
  MoveContent(-Overshoot());
}

Vec2 ScrollArea::NormalizedPosition() const {
  const Rect view = View().LocalRect();
  const Rect content = BoundsInView(*_content);
  const Vec2 range = content.Size() - view.Size();
  const Vec2 hidden = view.min - content.min;
  // Content 1000 high in a view of 400 has a range of 600; with 150 hidden below, the result is
  // 0.25. Without a range it reports the resting ends, left 0 and top 1.
  return {range.x > kSlack ? hidden.x / range.x : 0, range.y > kSlack ? hidden.y / range.y : 1};
}

void ScrollArea::SetNormalizedPosition(int axis, float position) {
  const Rect view = View().LocalRect();
  const Rect content = BoundsInView(*_content);
  const float range = content.Size()[axis] - view.Size()[axis];
  // The axis number doubles as the resting end: 0 is left, 1 is top.
  if (range <= kSlack) position = static_cast<float>(axis);

  Vec2 anchored = _content->AnchoredPosition();
  anchored[axis] += view.min[axis] - position * range - content.min[axis];
  _content->SetAnchoredPosition(anchored);
  _velocity[axis] = 0;
}

void ScrollArea::Reveal(const RectTransform& element) {
  const Rect view = View().LocalRect();
  const Rect bounds = BoundsInView(element);
  StopMovement();
  // An element from 380 to 460 in a view from 0 to 400 moves the content by -60. One already in
  // view gives zero for both terms.
  MoveContent(glm::max(view.min - bounds.min, 0.0f) + glm::min(view.max - bounds.max, 0.0f));
}

const RectTransform& ScrollArea::View() const { return *_content->GetNode().Parent()->Get<RectTransform>(); }

Rect ScrollArea::BoundsInView(const RectTransform& element) const {
  _content->SettleWithin(View().LocalRect());  // The view may have been resized since the last layout.
  Mat4 toView;
  // Composes only the steps between the element and the view, so the result is in the view's units
  // whatever scale lies above it.
  for (const Node* node = &element.GetNode(); node && node != &View().GetNode(); node = node->Parent()) {
    toView = Compose(node->LocalPosition(), node->LocalRotation(), node->LocalScale()) * toView;
  }
  return BoundsOf(element.LocalRect(), toView);
}

Vec2 ScrollArea::Overshoot() const {
  const Rect view = View().LocalRect();
  Rect content = BoundsInView(*_content);
  // Pads short content to the view's size on the right and at the bottom, so that its left and top
  // edges are the ones pulled into line.
  const Vec2 lacking = glm::max(view.Size() - content.Size(), 0.0f);
  content.max.x += lacking.x;
  content.min.y -= lacking.y;
  // Positive when a gap shows at the left or bottom, negative at the right or top; moving by the
  // opposite closes it.
  return (glm::max(content.min - view.min, 0.0f) + glm::min(content.max - view.max, 0.0f)) * Freedom();
}

void ScrollArea::MoveContent(Vec2 step) {
  _content->SetAnchoredPosition(_content->AnchoredPosition() + step * Freedom());
}

void ScrollArea::Coast(float seconds) {
  // A power of the time makes the slowing independent of the frame rate: 1000 units a second
  // becomes 135 after one second, in 30 frames or 120.
  _velocity *= std::pow(kSpeedKeptPerSecond, seconds);
  if (glm::length(_velocity) < kRestingSpeed) StopMovement();
  MoveContent(_velocity * seconds);

  const Vec2 overshoot = Overshoot();
  if (glm::length(overshoot) < kSlack) return;
  // At 60 frames a second the spring closes about 0.23 of the gap each frame. The last unit closes
  // at once, since a share of the rest would never quite reach the end.
  const float pull = elastic && glm::length(overshoot) > 1 ? Clamp01(kSpringRate * seconds) : 1;
  MoveContent(-overshoot * pull);
  _velocity *= 1 - Clamp01(2 * pull);
}

void ScrollArea::UpdateScrollbar() {
  if (!_scrollbar) return;
  const int axis = vertical;
  const float viewLength = View().Size()[axis];
  const float contentLength = _content->Size()[axis];
  const bool isNeeded = contentLength > viewLength + kSlack;
  _scrollbar->GetNode().SetActive(isNeeded);
  // `Follow` emits nothing, so this does not come back through `OnScrollbarMoved`. A view of 400
  // on 8000 would give a handle of 0.05, and 0.12 is shown instead.
  if (isNeeded) _scrollbar->Follow(NormalizedPosition()[axis], std::max(viewLength / contentLength, kShortestHandle));
}

}  // namespace engine
