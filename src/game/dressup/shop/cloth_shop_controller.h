#pragma once

#include <array>

#include "game/dressup/catalog/cloth_screen.h"
#include "game/menus/shops/shop_controller.h"
#include "game/menus/shops/shop_preview.h"

namespace game {

class Payment;

/// The clothes shop's screen. It lists what has been released, and after a purchase asks whether to put it on. It
/// keeps only copies of the records and the balances. It posts `UI_OnOutClothShopUI` as it closes.
class ClothShopController final : public ClothScreen, public IShopController {
 public:
  void Declare(engine::Fields& fields) override;

  engine::Callback<void(int id)> OnEquip;     ///< The player wants the pet to wear what was just bought.
  int SelectId = -1;                          ///< The item in the payment window.
  std::vector<engine::Vec3> _cameraPosition;  ///< Of the preview's camera, by breed.

 private:
  void Start() override;

  void OnChangedLayerBase() override;
  void OnChangedTargetIdBase(int prevId, int targetId, bool isNew) override;
  void subDecideAction() override;
  void MoveView(bool isPreview) override { _renderImage.Start(*this, /*toCentre=*/isPreview); }
  void FinishMode() override;
  void OnBackKey() override;

  void OpenPayment();
  void ClosePayment();
  void OnPaymentDecide();
  void OnPaymentBackButton();
  void ClearNewMark(int id);

  std::shared_ptr<engine::Template> _paymentTemplate;
  RenderImageMove _renderImage;
  engine::Ref<Payment> _payment;
  int _prevTargetId = -1;  ///< The colour under the cursor, which keeps its new mark until the cursor leaves.
};

}  // namespace game
