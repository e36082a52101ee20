/*
 * Works out where a gathered graphic can be tapped and seen, from its box, its matrix and its
 * clip.
 */
#include "engine/ui/element.h"

#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace engine {

bool Element::Catches(Vec2 point) const {
  if (!graphic->takesTaps || !blocksTaps || !clip.Contains(point)) return false;
  const glm::mat2 axes{Vec2(toScreen[0]), Vec2(toScreen[1])};
  // A node scaled to nothing has no inverse, and nothing to tap.
  if (glm::determinant(axes) == 0) return false;
  const Rect area{rect.min - graphic->tapMargin, rect.max + graphic->tapMargin};
  // Brings the point into the node's space, so a turned box is tested by its true shape and the
  // margin scales with it.
  return area.Contains(glm::inverse(axes) * (point - Vec2(toScreen[3])));
}

Rect Element::VisibleBounds() const { return Intersection(BoundsOf(rect, toScreen), clip); }

Rect Element::InkBounds() const {
  Text* text = dynamic_cast<Text*>(graphic);
  if (!text || text->GetText().empty()) return VisibleBounds();
  return Intersection(BoundsOf(text->InkRect(rect), toScreen), clip);
}

// Boxes that do not meet give a minimum beyond the maximum, hence a negative size.
Rect Intersection(const Rect& a, const Rect& b) { return {glm::max(a.min, b.min), glm::min(a.max, b.max)}; }

}  // namespace engine
