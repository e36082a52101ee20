#pragma once

#include "game/foundation/flow/event_notifier.h"
#include "game/menus/shops/shop_controller.h"
#include "game/menus/shops/shop_preview.h"
#include "game/menus/windows/menu_common.h"
#include "game/menus/windows/payment.h"
#include "game/save/records/item_save_data.h"

namespace game {

/// An item menu that sells: choosing an item opens the payment window, and the preview button gives a closer look.
/// The back key always does what the back button in view does.
class ShopScreen : public MenuCommonBase, public IShopController {
 public:
  void Declare(engine::Fields& fields) override;

 protected:
  static constexpr char EMPTY_TEXT_ID[] = "Shop_DoNotDispItem";

  /// The most of one item that the player may own.
  virtual int AmountMax() const = 0;
  virtual Event CloseEvent() const = 0;

  /// Fills in what the goods of all shops have.
  template <class Entry>
  void Describe(IconParam& icon, const Entry& owned, const ShopItemParam& item, std::string_view spriteName) const {
    icon.Describe(item);
    icon.count = owned.count;
    icon.isNew = owned.IsNew();
    icon.picture = GetPicture(spriteName);
  }

  /// After `Init`.
  void Open();

  void OnChangeSelect(int id, bool selected) override;
  void OnChangedTargetIdBase(int prevId, int targetId, bool isNew) override;
  /// The item that the cursor was on last, on whichever tab.
  virtual int& PrevId() { return _prevId; }

 private:
  void ShopInit();
  void OnMainMenuButton(int index);
  void OnIconDecide();
  void OnShopWindowBackButton();

  /// The one in the payment window. Every list of the screen shares its records.
  IconParam& SelectedIcon() const;
  void SwitchPayment(bool active, bool muteSE);
  void OpenPayment(const IconParam& icon);
  void ClosePayment();
  void OnPaymentDecide();
  void OnPaymentBackButton();

  void OnPreviewButton();
  void OnPreviewBackButton();

  void FinishMode() override;
  engine::Routine FinishModeRoutine() override;

  std::shared_ptr<engine::Template> _paymentTemplate;
  engine::Ref<ShopPreview> _shopPreview;
  RenderImageMove _renderImage;

  engine::Ref<Payment> _payment;
  int _selectId = MenuWindow::NON_SELECTED_ID;  ///< The item in the payment window.
  int _prevId = MenuWindow::NON_SELECTED_ID;
};

}  // namespace game
