// The status cards of an item menu.

#include "game/foundation/sound/audio.h"
#include "game/menus/status/pet_info.h"
#include "game/menus/windows/menu_common.h"

namespace game {

// Cards that exist are kept and the loop starts behind them, so going from two cards to three
// makes only card 2. Likewise, resizing fills only new entries of PetType with Dog.
void MenuCommonBase::SetPetMax(int count) {
  _petMax = count;
  if (std::ssize(_petinfo) > count) _petinfo.resize(count);
  for (int i = static_cast<int>(_petinfo.size()); i < count; ++i) {
    engine::Node& card = CreateFromTemplate(*_petinfoTemplate, _petInfoParent);
    _petinfo.emplace_back(card);
    AnimationUtil::ChangeFadeAnim(card, FadeAnimStates::Init);
    if (i == _petIndex) AnimationUtil::ChangeFadeAnim(card, FadeAnimStates::FadeIn);
  }
  _animalData.resize(count);
  PetType.resize(count, Animal::Dog);
}

void MenuCommonBase::PetStatusFillIn(int petNum, std::shared_ptr<AnimalDataAccessor> pet) {
  if (petNum < 0 || petNum >= std::ssize(_petinfo) || !_petinfo[petNum]) return;
  _petinfo[petNum]->Get<PetInfo>()->SetAnimalStatus(pet.get());
}

void MenuCommonBase::SwitchPetInfo(int step) {
  if (_petinfo.empty()) return;
  const int next = _petIndex + step;
  // A step past either end lands on the opposite end: with three cards, 2 + 1 gives 0 and 0 - 1
  // gives 2.
  const int previous = std::exchange(_petIndex, next < 0 ? _petMax - 1 : next >= _petMax ? 0 : next);
  Audio::PlaySE(Audio::SystemSE().switchAnimal);
  // The old index can lie beyond the cards once their number has shrunk. With a single card both
  // fades hit the same one, so fading in has to come last.
  if (previous < _petMax) AnimationUtil::ChangeFadeAnim(*_petinfo[previous], FadeAnimStates::FadeOut);
  AnimationUtil::ChangeFadeAnim(*_petinfo[_petIndex], FadeAnimStates::FadeIn);
}

void MenuCommonBase::SelectPetInfo(int index) {
  // The sound marks a real change, but the fades are applied either way.
  if (std::exchange(_petIndex, index) != index) Audio::PlaySE(Audio::SystemSE().switchAnimal);
  for (int i = 0; i < std::ssize(_petinfo); ++i) {
    AnimationUtil::ChangeFadeAnim(*_petinfo[i], i == index ? FadeAnimStates::FadeIn : FadeAnimStates::FadeOut);
  }
}

}  // namespace game
