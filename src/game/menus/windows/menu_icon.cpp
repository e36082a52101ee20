#include "game/menus/windows/menu_icon.h"

#include "engine/animation/animator.h"
#include "engine/scene/node.h"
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
  if (!marksOnly) _image->sprite = param.sprite;
  DrawMarks(param);
}

}  // namespace game
