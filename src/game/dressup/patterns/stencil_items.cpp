/*
 * Copies list entries into the widgets of their icons. The base class registers the widgets that
 * the three kinds share, and each kind casts the entry to its own data type, then sets picture or
 * colour and check mark.
 */
#include "game/dressup/patterns/stencil_items.h"

#include "engine/core/format.h"
#include "engine/ui/sprite_image.h"

namespace game {
namespace {

class UIStencilPartIcon final : public UIStencilIcon {
 public:
  void Declare(engine::Fields& fields) override {
    // The base registers the image, button and check mark that SetParam and the list's wiring use.
    UIStencilIcon::Declare(fields);
    fields.Required("label", _label);
  }

  void SetParam(const IItemData& item) override {
    const auto* part = dynamic_cast<const StencilPartData*>(&item);
    if (!part) return;
    _image->sprite = part->SpriteReference;
    // The text id follows the enum's name: BodyLeft asks for Stencils_Part_BodyLeft. Renaming a
    // part therefore changes the text it looks up.
    _label->SetTextId(engine::Format("Stencils_Part_{0}", engine::EnumName(part->Parts)));
    _checkMark->SetActive(part->IsCheckMark);
  }

 private:
  engine::Ref<engine::Text> _label;
};

class UIStencilShapeIcon final : public UIStencilIcon {
 public:
  void SetParam(const IItemData& item) override {
    const auto* shape = dynamic_cast<const StencilsShapeData*>(&item);
    if (!shape) return;
    _image->sprite = shape->SpriteReference;
    _checkMark->SetActive(shape->IsCheckMark);
  }
};

class UIStencilColorIcon final : public UIStencilIcon {
 public:
  void SetParam(const IItemData& item) override {
    const auto* color = dynamic_cast<const StencilColorData*>(&item);
    if (!color) return;
    // Colours have no picture of their own, so the image is tinted.
    _image->color = color->Color;
    _checkMark->SetActive(color->IsCheckMark);
  }
};

}  // namespace

ENGINE_COMPONENT(UIStencilPartIcon);
ENGINE_COMPONENT(UIStencilShapeIcon);
ENGINE_COMPONENT(UIStencilColorIcon);

void UIStencilIcon::Declare(engine::Fields& fields) {
  fields.Required("image", _image);
  fields.Required("button", _button);
  fields.Required("checkMark", _checkMark);
}

}  // namespace game
