#pragma once

#include <array>

#include "game/menus/shops/shop_screen.h"

namespace game {

/// The toy shop's screen. Its top buttons are the kinds of toy, whose tables share ids.
class ToyShopController final : public MenuCommon<ToyShopIconParam, ShopScreen> {
 public:
  using ToyType = ToyShopIconParam::ToyType;

  void Declare(engine::Fields& fields) override;
  engine::Result<> Validate() const override;

 private:
  static constexpr int kKinds = 3;

  void Start() override;

  template <class Table>
  void AddToys(ToyType type);
  ToyType CurrentType() const { return static_cast<ToyType>(_mainMenuIndex); }
  TextIds TabTextIds() const;
  void ChangeTabText();
  /// Centres the top buttons that are shown.
  void ReArrangement();

  bool TabFilterFunc(const ToyShopIconParam& icon, int tab) const override;
  IconParams GetCurrentIconParamList() const override { return FilterTab(0); }
  void OnChangeTab(int index) override;
  int& PrevId() override { return _prevIds[_mainMenuIndex]; }
  int AmountMax() const override { return ToySaveData::kMaxCount; }
  Event CloseEvent() const override { return Event::UI_OnOutToyShopUI; }

  Sprites _tabSpritesDisc;
  std::array<int, kKinds> _prevIds{-1, -1, -1};
};

}  // namespace game
