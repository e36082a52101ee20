/*
 * Carries a meal from the first pet to the clean-up as several routines that meet at shared state.
 * Each admitted pet with a dish waits on `_covered`, which the start's wipe reports, so the pets
 * change places unseen. The screen's choices come back through listeners to the dishes and the
 * camera. The end is watched for from the start: `IsEmptyAnimals` waits until the finished count
 * reaches the number of admitted pets, or until `_isCancel` is set, and then releases the pets.
 */
#include "game/care/meal/eat_food_container.h"

#include "game/content/master/master.h"
#include "game/foundation/overlays/loading.h"
#include "game/foundation/text/text_data.h"
#include "game/save/user/user_data.h"

namespace game {

using engine::Node;
using engine::Ref;
using engine::Routine;
using engine::Until;

ENGINE_COMPONENT(EatFoodContainer);

namespace {

bool NeedsLargeDish(const AnimalDataAccessor* pet) {
  return pet && pet->data.animal == Animal::Dog && pet->data.typeInAnimal == static_cast<int>(DogType::GermanShepherd);
}

// Edits a copy of the saved record and writes it back to the list it came from. A food that is
// unknown or not in the stock changes nothing, and a count of 0 stays 0.
void TakeOneFromStock(int foodId) {
  const auto food = Master::Food::GetParam(foodId);
  if (!food) return;
  const bool isSpecial = food->payType == PaymantType::Special;
  const auto& stock = isSpecial ? UserData::GetSpecialFoodDataList() : UserData::GetFoodDataList();
  const auto found = std::ranges::find(stock, foodId, &FoodSaveData::id);
  if (found == stock.end()) return;
  FoodSaveData record = *found;
  if (record.count >= 1) record.AddCount(-1);
  isSpecial ? UserData::SetSpecialFoodData(record) : UserData::SetFoodData(record);
}

}  // namespace

void EatFoodContainer::Start() {
  _eatfoodCamera = GetNode().Get<EatFoodCamera>();
  _eatfoodHUD = GetNode().GetInChildren<EatFoodHUD>();
  _eatfoodLocation = GetNode().GetInChildren<EatFoodContainerLocation>();
  // Set last, since the waiting routines use the parts found above once they see it.
  _initialized = true;
}

void EatFoodContainer::AddContainerAnimal(Ref<Node> animal, PetData accessor, engine::Action finishNotify) {
  StartRoutine(OnAddContainerAnimal({animal, std::move(accessor), std::move(finishNotify)}));
}

void EatFoodContainer::AddContainerAnimal(std::span<const EatFoodAnimalData> animals) {
  for (const EatFoodAnimalData& pet : animals) StartRoutine(OnAddContainerAnimal(pet));
}

void EatFoodContainer::StartContainer(engine::Action finishNotify) {
  _finishNotify = std::move(finishNotify);
  StartRoutine(OnStartContainer());
}

bool EatFoodContainer::Admit(const EatFoodAnimalData& pet, int (AnimalDataAccessor::*need)() const) {
  if (!pet._animalObject) {
    pet._finishNotify();
    return false;
  }
  // Counted before the need is looked at, so a sated pet is in both totals and cannot hold up the
  // end. With a limit of 3, a level of 4 is sated, while 3 still counts as hungry, as does a pet
  // without a record.
  _eatAnimals.push_back(pet._animalObject);
  if (pet._animalData && (*pet._animalData.*need)() > kSatedAbove) {
    StartRoutine(OnFullAnimalPut(pet._animalObject, static_cast<int>(_eatAnimals.size()) - 1));
    CountFinished(pet._finishNotify);
    return false;
  }
  // Looked up, as this may run before the start.
  if (const auto screen = GetNode().GetInChildren<EatFoodHUD>()) screen->AddAnimal(pet._animalData);
  return true;
}

void EatFoodContainer::CountFinished(const engine::Action& finishNotify) {
  finishNotify();
  ++_finishEatFoodCount;
}

Routine EatFoodContainer::OnAddContainerAnimal(EatFoodAnimalData pet) {
  if (!Admit(pet, &AnimalDataAccessor::FullLv)) co_return;
  co_await Until([this] { return _initialized; });
  Ref<EatFoodContainerObject> dish;
  if (_eatfoodLocation) {
    dish = _eatfoodLocation->PutFoodContainer(pet._animalObject->WorldScale().x, NeedsLargeDish(pet._animalData.get()));
  }
  // Without a dish the pet must still be counted out, or the meal would wait for it for ever.
  if (!dish) co_return CountFinished(pet._finishNotify);
  _containerObjects.push_back(dish);
  if (_containerObjects.size() == 1) FocusOn(0);
  co_await Serve(pet, dish, TakeOver<EatFoodAnimal>(pet._animalObject), /*rewardAtOnce=*/false);
}

Routine EatFoodContainer::Serve(EatFoodAnimalData pet, Ref<EatFoodContainerObject> dish, Routine takeOver,
                                bool rewardAtOnce) {
  const Ref<Node> animal = pet._animalObject;
  AnimalThinkBase::DetachThink(animal);
  // Listed before the first wait, so that the end can give the pet its mind back even if the
  // player leaves before the move has changed.
  if (!rewardAtOnce) _diners.push_back(pet);
  co_await _covered;
  dish->GetNode().SetActive(true);  // The water's bowl is hidden until then.
  co_await takeOver;
  if (_isCancel) co_return;
  const Ref<EatFoodAnimal> eater = animal->Get<EatFoodAnimal>();
  // Captures by value, as it can run after this routine and its locals are gone.
  const auto done = [this, eater, rewardAtOnce, notify = pet._finishNotify] {
    CountFinished(notify);
    if (!rewardAtOnce) return;
    eater->GiveReward();
    eater->FinishEatFood();
  };
  eater->SetContainerAnimal(dish, pet._animalData, Bind(done));
}

Routine EatFoodContainer::OnFullAnimalPut(Ref<Node> animal, int index) {
  constexpr float kDegreesApart = 45;
  // Index 0 gives -45 degrees, 1 gives 0 and 2 gives 45, so the pets do not share one place.
  return SeatOut(animal, static_cast<float>(index - 1) * kDegreesApart, std::nullopt);
}

Routine EatFoodContainer::SeatOut(Ref<Node> animal, float degrees, std::optional<float> distance) {
  co_await _covered;
  if (_isCancel || AnimalThinkBase::IsInteriorAction(animal) || !_eatfoodCamera) co_return;
  const auto view = _eatfoodCamera->GetCameraFixedPosition(_containerObjects.front()->GetNode());
  // Backwards from the camera, turned about its own up axis. The default length is the dish's
  // distance in front of the camera.
  const engine::Vec3 behind = view.rotation * engine::AngleAxis(degrees, engine::kUp) * -engine::kForward;
  animal->SetPosition(engine::Flat(view.position + behind * distance.value_or(view.distance)));
  AnimalThinkBase::AnimalCall(animal);
}

Routine EatFoodContainer::OnStartContainer() {
  // With no pets at all, 0 of 0 are finished and this passes, so pets are added before the start.
  // If every pet is sated there is no dish either, and both cases take the branch below.
  co_await Until([this] { return _initialized && (!_containerObjects.empty() || AreAllFinished()); });
  if (_containerObjects.empty()) {
    if (_eatfoodHUD) co_await _eatfoodHUD->OpenCommonDialog(TextData::GetText("EatFood_Empty"));
    _isCancel = true;
    StartRoutine(IsEmptyAnimals(_finishNotify));
    co_return;
  }

  co_await Wipe();
  _isCancel = false;
  StartRoutine(IsEmptyAnimals(_finishNotify));
  FocusOn(0);
  if (!_eatfoodHUD) co_return;
  _eatfoodHUD->OpenUI({.changeFood = Bind(&EatFoodContainer::OnChangeFood),
                       .changeFocus = Bind(&EatFoodContainer::OnChangeFocus),
                       .start = Bind(&EatFoodContainer::OnChoiceEnded)});
}

Routine EatFoodContainer::Wipe() {
  ShortLoading::StartWipe(_covered.Sender());
  co_await _covered;
}

// Needs at least one dish. The index -1 of the start button shows dish 0 but is remembered as -1,
// so the same call in the next frame does not start the camera again.
void EatFoodContainer::FocusOn(int dishIndex) {
  _focusTargetIndex = dishIndex;
  const bool exists = dishIndex >= 0 && dishIndex < std::ssize(_containerObjects);
  if (_eatfoodCamera) _eatfoodCamera->StartFocusCamera(_containerObjects[exists ? dishIndex : 0]->GetNode());
}

void EatFoodContainer::OnChangeFood(int petIndex, int foodId) {
  if (petIndex < std::ssize(_containerObjects)) _containerObjects[petIndex]->SetFoodItemId(foodId);
}

void EatFoodContainer::OnChangeFocus(int petIndex) {
  if (petIndex != _focusTargetIndex) FocusOn(petIndex);
}

void EatFoodContainer::OnChoiceEnded(bool decided) {
  if (decided) {
    SetReadyContainers();
  } else {
    _isCancel = true;
  }
}

void EatFoodContainer::SetReadyContainers() {
  // The stock is touched only after the decision, so leaving costs no food. Two dishes with the
  // same food take two.
  for (const auto& dish : _containerObjects) TakeOneFromStock(dish->FoodID());
  ServeDishes();
}

void EatFoodContainer::ServeDishes() {
  const float actionTime = kActionSeconds.Draw();
  for (const auto& dish : _containerObjects) dish->SetReady(actionTime);
  if (!_eatfoodCamera) return;
  _eatfoodCamera->StartViewCamera(_containerObjects.front()->GetNode(), static_cast<int>(_containerObjects.size()));
}

Routine EatFoodContainer::WaitForAnimals() {
  co_await engine::NextFrame();  // Whoever started this may still cancel.
  // The list must not be empty, because 0 of 0 would count as finished.
  co_await Until([this] { return _isCancel || (!_eatAnimals.empty() && AreAllFinished()); });
  if (_eatfoodCamera) _eatfoodCamera->StopViewCamera();
}

Routine EatFoodContainer::IsEmptyAnimals(engine::Action finishNotify) {
  co_await WaitForAnimals();
  // Works in two passes: the results are shown one at a time, and only then are the pets let go,
  // so none leaves while another's popup is open.
  for (const EatFoodAnimalData& pet : _diners) {
    const auto eater = pet._animalObject->Get<EatFoodAnimal>();
    if (eater && _isCancel) eater->CancelEatFood();
    if (eater && !_isCancel && eater->IsEatResult()) co_await ShowResult(eater);
  }
  for (const EatFoodAnimalData& pet : std::exchange(_diners, {})) {
    if (const auto eater = pet._animalObject->Get<EatFoodAnimal>()) {
      eater->FinishEatFood();
    } else {
      // The player left before the pet had got up from what it was doing.
      AnimalThinkBase::AttachThink(pet._animalObject, pet._animalData);
    }
  }
  co_await ClearAway(std::move(finishNotify));
}

Routine EatFoodContainer::ShowResult(Ref<EatFoodAnimal> eater) {
  eater->GiveReward();
  if (_eatfoodCamera) _eatfoodCamera->StartFocusCamera(eater->GetResultFocus());
  if (_eatfoodHUD) co_await _eatfoodHUD->OpenResult(eater->GetResultText());
}

Routine EatFoodContainer::ClearAway(engine::Action finishNotify) {
  _eatAnimals.clear();
  if (_eatfoodLocation) _eatfoodLocation->RemoveAllFoodContainer();
  if (_eatfoodHUD) co_await _eatfoodHUD->OnCloseUI();
  // Comes last, as the owner may destroy this object in answer to it.
  finishNotify();
}

}  // namespace game
