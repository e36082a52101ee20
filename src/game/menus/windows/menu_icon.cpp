/*
 * Draws a record's picture and leaves the marks to the derived icon. SetParam stores a linked
 * picture's name without loading it, and LateUpdate then asks for the picture or drops it as the
 * icon scrolls. A sprite that the record already holds is shown at once and bypasses this.
 */
#include "game/menus/windows/menu_icon.h"

#include "engine/animation/animator.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_image.h"

namespace game {

void IMenuIcon::Declare(engine::Fields& fields) {
  fields.Required("image", _image);
  fields.Required("check", _check);
  fields.Required("animator", _animator);
}

engine::Ref<engine::RectTransform> IMenuIcon::transform() const { return GetNode().Get<engine::RectTransform>(); }

void IMenuIcon::SetParam(const IconParam& param, bool marksOnly) {
  if (!marksOnly) {
    SpriteLink link = param.sprite ? SpriteLink{} : param.picture;
    // The same record drawn again keeps the picture that it has or awaits.
    if (link != _link || link.name.empty()) _linked.Forget(*_image);
    if (link.name.empty()) _image->sprite = param.sprite;
    _link = std::move(link);
  }
  DrawMarks(param);
}

void IMenuIcon::LateUpdate() {
  if (_link.name.empty()) return;
  if (!_linked.IsAsked() && IsNearView(1)) _linked.Show(*this, _image, _link);
  // Dropping later than loading keeps an icon at the edge from doing both in turn: one 100 high
  // loads within 100 of the view and lets go beyond 200.
  if (_linked.IsAsked() && !IsNearView(2)) _linked.Forget(*_image);
}

bool IMenuIcon::IsNearView(float heights) const {
  const engine::Ref<engine::RectTransform> own = transform();
  const engine::Ref<engine::ClipArea> clip = GetNode().GetInParents<engine::ClipArea>();
  // Without a clipping list the icon counts as near, so its picture loads and stays.
  if (!own || !clip) return true;
  engine::Rect near = own->ScreenRect();
  const engine::Vec2 margin = near.Size() * heights;
  near = {near.min - margin, near.max + margin};
  const engine::Rect view = BoundsOf(engine::RectOf(clip->GetNode()), clip->GetNode().LocalToWorld());
  const engine::Rect overlap = engine::Intersection(near, view);
  return overlap.max.x > overlap.min.x && overlap.max.y > overlap.min.y;
}

}  // namespace game
