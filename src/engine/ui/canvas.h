#pragma once

#include <span>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class RenderTexture;

/// The root of a screen: it fills the display and shows the elements below it, later siblings on top. A canvas inside
/// another keeps its own rectangle, and only lifts its elements to its own sorting order.
class Canvas final : public Component {
 public:
  ~Canvas() override;

  /// The enabled ones, bottom first.
  static std::span<Canvas* const> All();

  void Declare(Fields& fields) override;
  void OnCreate() override { Fill(); }
  void OnEnable() override;
  void OnDisable() override;

  /// Higher is on top; among equals, the one enabled later.
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order);

  void SetReferenceSize(Vec2 size);

  /// One that is no overlay is not on the display, and takes no taps: bind `DrawInto` to a camera's `onDrawn`.
  bool IsOverlay() const { return _isOverlay; }
  void DrawInto(RenderTexture& target);

  bool IsRoot() const;
  /// Scales a root canvas so that its reference size just fits the screen, or `area` screen units.
  void Fill();
  void Fill(Vec2 area);

 private:
  int _sortingOrder = 0;
  Vec2 _referenceSize{1080, 1920};
  bool _isOverlay = true;
  bool _isFilling = false;
};

/// Fades, mutes or locks everything below it.
class CanvasGroup final : public Component {
 public:
  void Declare(Fields& fields) override;

  float alpha = 1;           ///< At 0 the group takes no taps.
  bool interactable = true;  ///< Otherwise its controls swallow taps without answering.
  bool blocksTaps = true;    ///< Otherwise taps pass through it.
  bool muted = false;        ///< It looks as a disabled control does.
};

/// Cuts everything below it to its rectangle, for drawing and for taps.
class ClipArea final : public Component {};

}  // namespace engine
