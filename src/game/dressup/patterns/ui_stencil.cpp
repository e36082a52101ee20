/*
 * Connects the editor's screen to its template and starts the machine that runs it.
 * DrawPlacesOnACat swaps pictures that the machine copies while it is set up, so a later call
 * would not reach the list.
 */
#include "game/dressup/patterns/ui_stencil.h"

#include "engine/ui/sprite.h"
#include "game/dressup/patterns/stencil.h"

namespace game {

ENGINE_COMPONENT(UIStencil);

void UIStencil::Declare(engine::Fields& fields) {
  fields.Required("partSprites", _partSprites);
  // This and topPartIcon are not declared as required, so DrawPlacesOnACat tests for them.
  fields("catPartSprites", _catPartSprites);
  fields("topPartIcon", _topPartIcon);
  fields.Required("shapeSprites", _shapeSprites);
  fields.Required("colors", _colors);
  fields.Required("topGroup", _topGroup);
  fields.Required("topPartButton", _topPartButton);
  fields.Required("topShapeButton", _topShapeButton);
  fields.Required("topColorButton", _topColorButton);
  fields.Required("topBackButton", _topBackButton);
  fields.Required("partWindow", _partWindow);
  fields.Required("shapeWindow", _shapeWindow);
  fields.Required("colorWindow", _colorWindow);
  fields.Required("previewGroup", _previewGroup);
  fields.Required("previewBackButton", _previewBackButton);
  fields.Required("cameraInput", _cameraInput);
  fields("cameraParameter", _cameraParameter);
}

void UIStencil::DrawPlacesOnACat() {
  // The first picture stands for the whole set: without it the existing ones stay.
  if (!_catPartSprites.front()) return;
  _partSprites = _catPartSprites;
  if (_topPartIcon) _topPartIcon->sprite = _partSprites[static_cast<size_t>(EStencilsParts::BodyLeft)];
}

void UIStencil::Initialize(engine::Action onFinish, const SStencilsParamSaveData& pattern, const OwnShapes& ownShapes) {
  auto fsm = std::make_unique<Stencil>(*this);
  fsm->OnFinish = std::move(onFinish);
  // The callback and the lists are in place before Run, as the machine's states use both.
  fsm->Initialize(pattern, ownShapes);
  Run(std::move(fsm));
}

}  // namespace game
