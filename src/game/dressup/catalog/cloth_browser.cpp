/*
 * Fills a rack for each shelf and shows the current one in two layers, first its designs and then
 * the colours of the chosen design. A change of tab or of layer builds a new list from the rack
 * and hands it to the layered window. Selecting a design only stores its group; the colours are
 * picked by that group when the layer changes. One index, _mainMenuIndex, chooses shelf, rack and
 * tab sprites together, so they stay in step.
 */
#include "game/dressup/catalog/cloth_browser.h"

#include "game/foundation/screen/animation_util.h"

namespace game {

void ClothBrowser::Declare(engine::Fields& fields) {
  fields.Required("cursorTemplate", _cursorTemplate);
  fields.Required("menuWindowTemplate", _menuWindowTemplate);
  fields.Required("subMenuWindowTemplate", _subMenuWindowTemplate);
  fields.Required("iconTemplate", _iconTemplate);
  fields("groupIconTemplate", _groupIconTemplate);
  fields.Required("windowParent", _windowParent);
  fields.Required("mainMenuButtons", _mainMenuButtons);
  fields.Required("tabSprites", _tabSprites);
  fields.Required("multiSprites", _multiSprites);
}

// `list` is a plain function pointer and cannot capture, so it is handed all that it needs.
// Special records come after the owned ones; a design takes its name, price and picture from the
// first colour added, so the owned colour wins where both exist.
void ClothBrowser::FillRacks(bool withSpecial, void (*list)(ClothRack&, const ClothShelf&, const AccesorySaveData&,
                                                            const MultiSpriteLinks&)) {
  for (int part = 0; part < kClothParts; ++part) {
    const ClothShelf& shelf = ClothShelf::Of(static_cast<Part>(part));
    for (const AccesorySaveData& saved : shelf.owned()) list(_racks[part], shelf, saved, _multiSprites);
    if (!withSpecial) continue;
    for (const AccesorySaveData& saved : shelf.special()) list(_racks[part], shelf, saved, _multiSprites);
  }
}

void ClothBrowser::CreateWindows() {
  _layeredWindow = std::make_shared<LayeredMenuWindow>(Bind(&ClothBrowser::OnChangeLayer));
  _tabWindow = Instantiate(*_menuWindowTemplate, _windowParent.Get()).Get<MenuWindow>();
  AnimationUtil::ChangeFadeAnim(_tabWindow->GetNode(), FadeAnimStates::Init);
  _subWindow = Instantiate(*_subMenuWindowTemplate, _windowParent.Get()).Get<MenuWindowBase>();
  _cursorObj = Instantiate(*_cursorTemplate, _windowParent.Get());
  _tabWindow->SetCursor(_cursorObj);
  _subWindow->SetCursor(_cursorObj);
  _layeredWindow->AddSubWindow(*_tabWindow);
  _layeredWindow->AddSubWindow(*_subWindow);
  LayeredMenuWindow::WindowNameColor(*_subWindow);

  // The template for designs is optional; without it they use the icon of the colours.
  _tabWindow->Init(_groupIconTemplate ? _groupIconTemplate : _iconTemplate, _tabSprites[_mainMenuIndex],
                   Bind(&ClothBrowser::OnChangeTab), Bind(&ClothBrowser::OnChangeSelect), Shelf().TabTitles());
  _subWindow->Init(_iconTemplate, Bind(&ClothBrowser::OnChangeSelect));
}

void ClothBrowser::ShowShelf() {
  _tabWindow->ChangeTabList(_tabSprites[_mainMenuIndex]);
  _tabWindow->SetTabTextList(Shelf().TabTitles());
  _tabWindow->ResetTabPosition();
}

bool ClothBrowser::IsUnderTab(const ClothGroupIconParam& design, int tab) const {
  return Shelf().IsUnderTab(design.typeIndex, tab);
}

void ClothBrowser::OnChangeTab(int index) {
  // Kept in both layers, so that OnChangeLayer can list the same tab again on the way back.
  _tabIndex = index;
  IconParams listed;
  if (_layer == Layer::SelectGroup) {
    for (const auto& design : Rack().groups) {
      if (IsUnderTab(*design, index)) listed.push_back(design);
    }
  } else {
    // The tab plays no part here: the colours are those whose group equals the selected design's.
    for (const auto& item : Rack().items) {
      if (item->group == _selectedGroup) listed.push_back(item);
    }
  }
  _layeredWindow->ChangeParamList(std::move(listed), _offersRemove && _layer == Layer::SelectColor);
}

// An id means an item in the colour layer and a design in the other. An id that no design has
// leaves the former group selected.
void ClothBrowser::OnChangeSelect(int id, bool selected) {
  if (_layer == Layer::SelectColor) return OnChangeColor(id, selected);
  if (const ClothGroupIconParam* design = Rack().FindGroup(id)) _selectedGroup = design->group;
}

void ClothBrowser::OnChangeLayer(int layer) {
  constexpr int kStay = -1;
  // The new layer must be stored before OnChangeTab, which reads it to choose between designs and
  // colours. From 0 to 1 the cursor goes to icon 0; from 1 to 0 it gets kStay.
  const Layer previous = std::exchange(_layer, static_cast<Layer>(layer));
  OnChangeTab(_tabIndex);
  _layeredWindow->ChangeCursorTargetIcon(_layer > previous ? 0 : kStay, /*isSelectFirst=*/_offersRemove);
  OnChangedLayerBase();
}

}  // namespace game
