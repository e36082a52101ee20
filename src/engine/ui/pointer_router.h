#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/pointer.h"

namespace engine {

class Node;
struct Touch;

/// Hands each finger to the element that it landed on.
class PointerRouter {
 public:
  /// The nodes whose components would get a press, or a drag, that begins at `point`.
  struct Receivers {
    Node* press = nullptr;
    Node* drag = nullptr;
  };

  static Receivers ReceiversAt(Vec2 point);
  /// The same for a finger that lands on that node.
  static Receivers ReceiversOf(Node* node);

  /// Routes this frame's input.
  void Route();

 private:
  struct Capture {
    PointerEvent event;
    Ref<Node> pressed;
    Ref<Node> dragged;
    bool isDragging = false;
  };

  static void Begin(Capture& capture);
  static void Move(Capture& capture);
  static void End(const Capture& capture, bool mayClick);
  static void RouteWheel();

  std::vector<Capture> _captures;
};

}  // namespace engine
