/*
 * Runs the clothes shop with the first pet as its own dummy. Moving the cursor loads the item on
 * the body as a temporary garment, and choosing to wear a purchase loads it for good and writes
 * its id into the pet's record. The shelf last reported by the screen, `_selectType`, decides the
 * slot and the list that those steps use. The garment loader needs the blend shader, so it is made
 * when the extra batch delivers it, and the callbacks that load clothes count on that.
 */
#include "game/dressup/shop/dress_shopping_fsm.h"

#include "game/content/bundles/multi_loader.h"
#include "game/dressup/fitting.h"
#include "game/dressup/shop/dress_shopping.h"
#include "game/foundation/widgets/gestures.h"
#include "game/menus/previews/chase_animal.h"
#include "game/menus/previews/dog_override_display.h"
#include "game/pet/body/animal_controller.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

constexpr ShopSettings kClothesShop{TicketType::Dress, "ui_shop_clothes", "UIShopClothes", Event::UI_OnOutClothShopUI,
                                    EventFlags::MenuInfoDressShop};

}  // namespace

// The base class is initialised before the members, so it gets `display` before `_dogOverDisplay`
// takes it by move.
DressShoppingFSM::DressShoppingFSM(DressShopping& parent, std::shared_ptr<DogOverrideDisplay> display)
    : ShoppingBaseFSM(kClothesShop, parent.OnFinished, display), Parent(parent), _dogOverDisplay(std::move(display)) {
  _animalChaser = engine::Node::Create("AnimalChaser").Add<ChaseAnimal>();
  // The first pet is read here already, so the maker must have filled the list before the machine
  // is created.
  _animalChaser->SetTarget(Parent._animals[kAnimalIndex]);
  _dogOverDisplay->Chaser = _animalChaser->GetNode();
  OnLoadedResources = Bind(&DressShoppingFSM::OnResourcesInPlace);
}

void DressShoppingFSM::Terminate() {
  ShoppingBaseFSM::Terminate();
  // There is no loader yet if the shop closes before the shader has arrived.
  if (_dressLoader) _dressLoader->Terminate();
  for (const auto& pet : Parent._animals) {
    ReleaseFromFitting(pet);
    if (pet) pet->Get<AnimalController>()->ClearTmpObject(_cs);
  }
  // Puts the pets that are still there back on the default layer, so that none stays in the
  // preview.
  DispSelectedAnimal(false);
  if (_animalChaser) engine::Destroy(_animalChaser->GetNode());
}

void DressShoppingFSM::SendPurchaseEvent(int id, int count) const {
  AnalyticsUtility::EventClothShopBuy(_selectType, id, count);
}

void DressShoppingFSM::LoadAppendData(MultiLoader& batch) {
  DressChanger::LoadBlendShader(batch, Bind([this](std::shared_ptr<engine::Shader> shader) {
                                  _cs = shader;
                                  // With the counter on, a newer request can void an older one, so
                                  // a slow load does not replace the item that the cursor has
                                  // since reached.
                                  _dressLoader.emplace(shader, /*validCounter=*/true);
                                }));
}

void DressShoppingFSM::OnResourcesInPlace() {
  Parent.OnLoadedResources();
  const auto room = UserData::GetUserData().GetActiveRoom();
  const auto pet = room ? room->InRoomAnimalData() : nullptr;
  const std::vector<engine::Vec3>& positions = Controller()._cameraPosition;
  // Without a room or a pet the breed is -1, and the display then keeps the camera position it
  // had. So does a breed past the end of the list: with three positions, 2 is used and 3 is not.
  const int breed = pet ? pet->data.typeInAnimal : -1;
  if (breed >= 0 && breed < std::ssize(positions)) _dogOverDisplay->CameraPosition = positions[breed];
}

void DressShoppingFSM::OnStartedController() {
  ClothShopController& screen = Controller();
  screen.OnChangedGroupId = Bind(&DressShoppingFSM::OnChangedGroupId);
  screen.OnChangedTargetId = Bind(&DressShoppingFSM::OnChangedCloth);
  screen.OnChangedParent = Bind(&DressShoppingFSM::OnChangedParent);
  screen.OnEquip = Bind(&DressShoppingFSM::OnEquip);
  Swipe = screen.CameraInput()->Get<SwipeInput>();
  Pinch = screen.CameraInput()->Get<PinchInOut>();
  // Each hold is undone by `ReleaseFromFitting` in `Terminate`. The pets are dereferenced, so all
  // of them must exist by now.
  for (const auto& pet : Parent._animals) HoldForFitting(*pet);
}

void DressShoppingFSM::ExecShop() {
  const auto camera = _dogOverDisplay->BgCamera();
  if (!camera || !Swipe || !Pinch) return;
  engine::Vec3 position = camera->GetNode().LocalPosition();
  // The limits are ordered, x the lower and y the upper, as `clamp` requires. With the defaults, a
  // depth of -0.9 and a pinch of 0.3 would give -0.6, which is held at -0.8.
  position.z = std::clamp(position.z + Pinch->Delta, Parent.CameraDistanceLimit.x, Parent.CameraDistanceLimit.y);
  camera->GetNode().SetLocalPosition(position);
  // The view does not turn during a pinch, so zooming leaves the angle alone. With `_rotVal` at
  // 50, a swipe delta of 0.5 turns it 25 degrees.
  if (!Pinch->IsInputing) _dogOverDisplay->AddCameraRot({0, Swipe->Delta.x * Parent._rotVal, 0});
}

void DressShoppingFSM::OnChangedParent(int part) {
  // Prices, purchases and try-ons all find their shelf through this, so it changes before an item
  // of the new shelf can be picked. The pet then stays out of the preview until `OnChangedGroupId`
  // brings it back.
  _selectType = static_cast<ClothPart>(part);
  DispSelectedAnimal(false);
}

void DressShoppingFSM::OnChangedGroupId() {
  DispSelectedAnimal(true);
  Body().ClearTmpObject(_cs);
  _dogOverDisplay->Disp3DObject();
  // A garment of the previous design may still be loading, and without this it would turn up on
  // the pet after the clearing.
  _dressLoader->VoidPendingRequests();
}

void DressShoppingFSM::OnChangedCloth(int, int targetId, bool isNew) {
  if (isNew) ClearNewFlag(targetId);
  LoadCloth(targetId, /*isTmp=*/true);
}

void DressShoppingFSM::OnEquip(int id) {
  constexpr int kNothing = -1;
  const AccesoryPosition slot = Shelf().slot;
  // Only an occupied slot has to be emptied first; at -1 there is nothing to move or erase.
  if ((*Parent._accesoryIdsList[kAnimalIndex])[static_cast<int>(slot)] != kNothing) {
    Body().Buf2Tmp(slot, _cs);
    DressChangeUtil::ClearAccesory(Parent._accesoryIdsList, kAnimalIndex, slot);
  }
  // Uncounted, so that the try-on after it cannot void it.
  _dressLoader->SetUseCounter(false);
  LoadCloth(id, /*isTmp=*/false);
  _dressLoader->SetUseCounter(true);
  // The same id is requested a second time as a try-on, now counted again, so the next cursor move
  // may replace this one but not the one put on for good.
  LoadCloth(id, /*isTmp=*/true);
  DressChangeUtil::ChangeAccesory(Parent._accesoryIdsList, kAnimalIndex, slot, id);
}

AnimalController& DressShoppingFSM::Body() const { return *Parent._animals[kAnimalIndex]->Get<AnimalController>(); }

void DressShoppingFSM::LoadCloth(int id, bool isTmp) {
  // What has just been put on is not in the preview yet.
  const auto show = [this] { OverrideDisplay::ChangeLayer(*Parent._animals[kAnimalIndex], /*all=*/false); };
  _dressLoader->LoadClothData(Body(), *UserData::GetAnimalData(Parent._animalIds[kAnimalIndex]), Shelf().slot, id,
                              isTmp, Bind(show));
}

void DressShoppingFSM::DispSelectedAnimal(bool show) {
  // With two pets and `show` true, pet 0 gets the preview's layer and pet 1 the default one. With
  // `show` false both get the default.
  for (int i = 0; i < std::ssize(Parent._animals); ++i) {
    const engine::Layer layer = show && i == kAnimalIndex ? OverrideDisplay::GetOverrideLayer() : engine::Layer();
    if (const auto pet = Parent._animals[i]) OverrideDisplay::ChangeLayer(*pet, layer, /*all=*/false);
  }
}

}  // namespace game
