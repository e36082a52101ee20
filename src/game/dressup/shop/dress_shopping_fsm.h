#pragma once

#include <memory>
#include <optional>

#include "game/dressup/shop/cloth_shop_controller.h"
#include "game/menus/shops/shopping_base_fsm.h"
#include "game/pet/dress/dress_changer.h"

namespace game {

class ChaseAnimal;
class DogOverrideDisplay;
class DressShopping;
class PinchInOut;
class SwipeInput;

/// The clothes shop. Its preview is the pet itself, alone before the shop's backdrop and wearing whatever is under the
/// cursor; a swipe turns the view and a pinch zooms it.
class DressShoppingFSM final : public ShoppingBaseFSM<AccesorySaveData, ClothShopController> {
 public:
  DressShoppingFSM(DressShopping& parent, std::shared_ptr<DogOverrideDisplay> display);

  void Terminate() override;

 private:
  static constexpr int kAnimalIndex = 0;

  std::optional<PreviewNames> GetResouceNames(int) const override { return std::nullopt; }
  Price GetPaymentTypePrice(int id) const override { return PriceOf(Shelf().find(id)); }
  void SendPurchaseEvent(int id, int count) const override;
  const std::vector<AccesorySaveData>& GetDataList() const override { return Shelf().owned(); }
  void SetData(AccesorySaveData data) override { Shelf().store(data); }

  void LoadAppendData(MultiLoader& batch) override;
  void OnResourcesInPlace();
  void OnStartedController() override;
  void ExecShop() override;

  void OnChangedParent(int part);
  void OnChangedGroupId();
  void OnChangedCloth(int prevId, int targetId, bool isNew);
  void OnEquip(int id);

  const ClothShelf& Shelf() const { return ClothShelf::Of(_selectType); }
  AnimalController& Body() const;
  void LoadCloth(int id, bool isTmp);
  /// Moves the customer into the preview and any other pet out of it, or else all of them out.
  void DispSelectedAnimal(bool show);

  DressShopping& Parent;  ///< Owns the machine, and holds the pets.
  std::shared_ptr<DogOverrideDisplay> _dogOverDisplay;
  std::shared_ptr<engine::Shader> _cs;
  std::optional<DressChanger::Loader> _dressLoader;
  ClothPart _selectType = ClothPart::Dress;
  engine::Ref<ChaseAnimal> _animalChaser;
  engine::Ref<SwipeInput> Swipe;
  engine::Ref<PinchInOut> Pinch;
};

}  // namespace game
