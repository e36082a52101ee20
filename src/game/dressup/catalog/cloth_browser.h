#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/dressup/catalog/cloth_rack.h"
#include "game/foundation/flow/waiting_behaviour.h"
#include "game/menus/windows/layered_menu_window.h"
#include "game/menus/windows/menu_window.h"

namespace game {

/// What the screens that list clothes have in common: six shelves, a tabbed window of a shelf's designs, and behind
/// that a window of one design's colours.
class ClothBrowser : public WaitingBehaviour {
 public:
  using Part = ClothPart;
  enum class Layer { SelectGroup, SelectColor };

  void Declare(engine::Fields& fields) override;

 protected:
  Part CurrentPart() const { return static_cast<Part>(_mainMenuIndex); }
  const ClothShelf& Shelf() const { return ClothShelf::Of(CurrentPart()); }
  ClothRack& Rack() { return _racks[_mainMenuIndex]; }

  /// Offers every shelf's saved records to `list`, which adds those that the screen shows.
  void FillRacks(bool withSpecial,
                 void (*list)(ClothRack&, const ClothShelf&, const AccesorySaveData&, const MultiSpriteLinks&));
  /// The first shelf is listed at once, so fill the racks before.
  void CreateWindows();
  /// Lists the current shelf from its first tab. The cursor is the caller's to place.
  void ShowShelf();

  /// The window of the colours has let go of an item, or chosen one.
  virtual void OnChangeColor(int /*id*/, bool /*selected*/) {}
  /// The other window has become the active one, and is filled.
  virtual void OnChangedLayerBase() {}
  virtual bool IsUnderTab(const ClothGroupIconParam& design, int tab) const;

  /// The cursor starts over on the way to the colours, and stays where it was on the way back.
  void OnChangeLayer(int layer);
  void OnChangeTab(int index);
  void OnChangeSelect(int id, bool selected);

  std::vector<engine::Ref<engine::Node>> _mainMenuButtons;  ///< By `Part`.
  bool _offersRemove = false;                               ///< The colours come with a button to take one off.

  std::array<ClothRack, kClothParts> _racks;
  std::shared_ptr<LayeredMenuWindow> _layeredWindow;
  engine::Ref<MenuWindow> _tabWindow;
  engine::Ref<MenuWindowBase> _subWindow;
  engine::Ref<engine::Node> _cursorObj;
  Layer _layer = Layer::SelectGroup;
  int _mainMenuIndex = 0;
  std::string _selectedGroup;

 private:
  std::shared_ptr<engine::Template> _cursorTemplate, _menuWindowTemplate, _subMenuWindowTemplate, _iconTemplate;
  std::shared_ptr<engine::Template> _groupIconTemplate;  ///< Where the designs look different from their colours.
  engine::Ref<engine::Node> _windowParent;
  std::array<Sprites, kClothParts> _tabSprites;
  MultiSpriteLinks _multiSprites;  ///< Of every colour and design, loaded as their icons show.
  int _tabIndex = 0;
};

}  // namespace game
