/*
 * Follows fingers from press to lift and tells the handlers on the nodes that they landed on.
 * `Route` keeps a capture for a finger while it is down: `Begin` chooses the receivers once,
 * `Move` may turn the press into a drag, and `End` sends the release, after which the capture
 * goes. Receivers are found by walking up from the topmost element hit. The wheel has no capture
 * and is routed last.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>

#include "engine/platform/input.h"
#include "engine/scene/node.h"
#include "engine/ui/graphic.h"
#include "engine/ui/interface.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 12;  // Screen units.

template <class Handler>
Handler* AsHandler(Component& component) {
  // A disabled component counts as no handler, so the search goes on to the node's ancestors.
  return component.IsEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
Node* NearestWith(Node* node) {
  for (; node; node = node->Parent()) {
    for (std::size_t i = 0; i < node->Components().size(); ++i) {
      if (AsHandler<Handler>(*node->Components()[i])) return node;
    }
  }
  return nullptr;
}

/// A handler may add components, or destroy the node.
template <class Handler, class Argument>
void Tell(Ref<Node> node, void (Handler::*method)(Argument), std::type_identity_t<Argument> argument) {
  // The node, its activity and the number of components are checked anew before each call, so a
  // handler that hides or destroys the node silences the components after it.
  for (std::size_t i = 0; node && node->IsActiveInHierarchy() && i < node->Components().size(); ++i) {
    if (Handler* handler = AsHandler<Handler>(*node->Components()[i])) (handler->*method)(argument);
  }
}

Node* AnsweringNodeAt(Vec2 point) {
  const Element* hit = Interface::HitTest(point);
  // An element on top that is not interactable yields no node, so it also blocks what lies beneath
  // it.
  return hit && hit->interactable ? &hit->graphic->GetNode() : nullptr;
}

/// Whether `pressed` would take a tap at `point` if nothing lay above it: what came over it after the finger went down
/// does not take the finger's tap from it.
bool StillUnder(const Node& pressed, Vec2 point) {
  return std::ranges::any_of(Interface::Elements(), [&](const Element& each) {
    // Comparing the receivers rather than the elements lets a finger press a button's label and
    // lift over its background and still click.
    return each.interactable && each.Catches(point) && NearestWith<PressHandler>(&each.graphic->GetNode()) == &pressed;
  });
}

}  // namespace

PointerRouter::Receivers PointerRouter::ReceiversAt(Vec2 point) { return ReceiversOf(AnsweringNodeAt(point)); }

PointerRouter::Receivers PointerRouter::ReceiversOf(Node* node) {
  return {NearestWith<PressHandler>(node), NearestWith<DragHandler>(node)};
}

void PointerRouter::Route() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.fromWheel) continue;
    const auto isThisFinger = [&](const Capture& capture) { return capture.event.id == touch.id; };
    if (touch.phase == TouchPhase::Began) {
      // Keeps one capture to an id, since the search below takes the first match.
      std::erase_if(_captures, isThisFinger);
      Begin(_captures.emplace_back(Capture{.event = {touch.id, touch.position, Vec2(0), touch.position}}));
      continue;
    }

    const auto capture = std::ranges::find_if(_captures, isThisFinger);
    // A finger whose beginning was not seen here has no receivers and is ignored.
    if (capture == _captures.end()) continue;
    // The delta needs the old position, so it comes before the update.
    capture->event.delta = touch.position - capture->event.position;
    capture->event.position = touch.position;
    if (capture->event.delta != Vec2(0)) Move(*capture);
    if (touch.IsDown()) continue;
    // The last movement has been sent by now, so a finger that jumps and lifts within one frame
    // can still drag. A touch that stops in another phase than `Ended` is released without a
    // click.
    End(*capture, touch.phase == TouchPhase::Ended);
    _captures.erase(capture);
  }
  RouteWheel();
}

void PointerRouter::Begin(Capture& capture) {
  const Receivers receivers = ReceiversAt(capture.event.position);
  capture.pressed = receivers.press;
  capture.dragged = receivers.drag;
  Tell(capture.pressed, &PressHandler::OnPointerDown, capture.event);
}

void PointerRouter::Move(Capture& capture) {
  // Without a drag receiver the finger may wander any distance and still click.
  if (!capture.dragged) return;
  if (!capture.isDragging) {
    // Measured from the press rather than the last event, so slow movement adds up: steps of 5
    // units in a line begin the drag at the third, at 15.
    if (glm::distance(capture.event.position, capture.event.pressPosition) < kDragThreshold) return;
    capture.isDragging = true;
    Tell(capture.dragged, &DragHandler::OnBeginDrag, capture.event);
    if (capture.pressed != capture.dragged) {
      // The drag takes the finger from another node's press. Clearing `pressed` keeps `End` from
      // sending it a second release or a click. A node that receives both keeps its press.
      Tell(std::exchange(capture.pressed, nullptr), &PressHandler::OnPointerUp, capture.event);
    }
  }
  Tell(capture.dragged, &DragHandler::OnDrag, capture.event);
}

void PointerRouter::End(const Capture& capture, bool mayClick) {
  // Decided before `OnPointerUp`, whose handlers may move or remove the element.
  const bool clicks = mayClick && capture.pressed && StillUnder(*capture.pressed, capture.event.position);
  Tell(capture.pressed, &PressHandler::OnPointerUp, capture.event);
  if (clicks) Tell(capture.pressed, &PressHandler::OnPointerClick, capture.event);
  if (capture.isDragging) Tell(capture.dragged, &DragHandler::OnEndDrag, capture.event);
}

void PointerRouter::RouteWheel() {
  const float notches = Input::Wheel();
  if (notches == 0) return;
  Node* node = NearestWith<WheelHandler>(AnsweringNodeAt(Input::PointerPosition()));
  if (!node) return;
  // The wheel is taken only once a handler is found; otherwise it stays for other readers.
  Input::TakeWheel();
  Tell(node, &WheelHandler::OnWheel, notches);
}

}  // namespace engine
