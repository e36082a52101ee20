/*
 * Decides who the next candidates are, loads them and stands them at the spots.
 * CreateSpawnAnimalParams turns the confirmed choice, a gacha item or a random draw into
 * `_spawnAnimalParams`; SpawnRoutine clears the old pets and requests the new ones, and
 * PlaceCandidates makes that list current and leads on to Loading or the reveal. The parameters
 * must therefore be created before the Spawn state begins. One index ties together a spot, its
 * entry in `_animals` and its entry in `_animalParams`.
 */
#include <algorithm>

#include "game/content/master/master.h"
#include "game/content/params/animal_color_setting.h"
#include "game/foundation/flow/animator_waits.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/text/text_data.h"
#include "game/foundation/util/app_utils.h"
#include "game/home/kennel/kennel_fsm.h"
#include "game/home/kennel/windows/kennel_control_param.h"
#include "game/pet/body/animal_controller.h"
#include "game/pet/body/animal_loader.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

using engine::Random;

constexpr int kSexCount = 2;
constexpr int kCharacterCount = 3;
constexpr int kDetailsPerCharacter = 3;

// Swaps each place, from the last down, with a random one at or before it. The upper bound of
// Range is exclusive, so with 3 values i = 2 draws from 0 to 2. Empty and single-element lists
// come back as they are.
template <class T>
std::vector<T> Shuffled(std::vector<T> values) {
  for (int i = std::ssize(values) - 1; i > 0; --i) std::swap(values[i], values[Random::Range(0, i + 1)]);
  return values;
}

// Needs the animal set already, because the voice depends on it. Each character owns three
// consecutive details: character 2 gives 6, 7 or 8.
void DrawNature(AnimalParam& candidate) {
  const int character = Random::Range(0, kCharacterCount);
  candidate.character = static_cast<AnimalCharacter>(character);
  candidate.personal = AppUtils::RandomValue(Master::AnimalPersonality::GetIds());
  candidate.characterDetail =
      static_cast<AnimalCharacterDetail>(character * kDetailsPerCharacter + Random::Range(0, kDetailsPerCharacter));
  candidate.voiceIndex = Audio::CalcVoiceIndex(candidate.animal, candidate.character);
}

/// The shades of one colour; none when the breed has no such colour.
std::vector<int> ShadesOf(Animal animal, int typeInAnimal, int colorCategory) {
  const auto table = KennelFSM::GetColorTable(animal, typeInAnimal);
  if (!table || colorCategory < 0 || colorCategory >= std::ssize(table->_colorList)) return {};
  return table->_colorList[colorCategory].colors;
}

}  // namespace

std::shared_ptr<const AnimalColorSetting> KennelFSM::GetColorTable(Animal animal, int typeInAnimal) {
  return AnimalColorSetting::_table[AnimalUtils::GetAnimalTypeIndex(animal, typeInAnimal)];
}

// The text key is made from the enumerator's own name, so renaming a breed in the enum changes the
// key that is looked up. Animals other than dogs and cats give an empty string.
std::string KennelFSM::GetColorText(Animal animal, int typeInAnimal, int colorCategory) {
  if (animal != Animal::Dog && animal != Animal::Cat) return {};
  const std::string_view breed = animal == Animal::Dog ? engine::EnumName(static_cast<DogType>(typeInAnimal))
                                                       : engine::EnumName(static_cast<CatType>(typeInAnimal));
  return TextData::GetText(engine::Format("{0}ColorType{1}", breed, colorCategory));
}

// Ranks the colour among its category's shades in ascending order: 12 among {14, 11, 12} gives 2.
// A shade that is not in the list gives 0, and a breed without a table returns its raw colour.
int KennelFSM::GetColorViewID(const AnimalParam& candidate) {
  if (!GetColorTable(candidate.animal, candidate.typeInAnimal)) return candidate.color;
  std::vector<int> shades = ShadesOf(candidate.animal, candidate.typeInAnimal, candidate.colorCategory);
  std::ranges::sort(shades);
  const auto found = std::ranges::find(shades, candidate.color);
  return found == shades.end() ? 0 : static_cast<int>(found - shades.begin()) + 1;
}

std::vector<int> KennelFSM::SelectAnimal::OpenColors() const {
  std::vector<int> open;
  for (int color = 0; color < std::ssize(colorsIsOpen); ++color) {
    if (colorsIsOpen[color]) open.push_back(color);
  }
  return open;
}

// Lists each dog breed with all its colours closed, then opens those found in the save. It appends
// without clearing, so it has to run on an empty list.
void KennelFSM::CalcAnimalSelectParam() {
  for (int breed = 0; breed < AnimalUtils::kDogBreedCount; ++breed) {
    const auto table = GetColorTable(Animal::Dog, breed);
    const std::vector<bool> none(table ? table->_colorList.size() : 0);
    _animalSelectParam.push_back({Animal::Dog, breed, /*exclude=*/true, none, none});
  }
  for (const AnimalColorSaveData& held : UserData::GetAnimalColorDataList()) {
    const int index = IndexOfBreed(held._animal, held._type_in_animal);
    if (index < 0) continue;
    SelectAnimal& breed = _animalSelectParam[index];
    if (held._color_index < 0 || held._color_index >= std::ssize(breed.colorsIsOpen)) continue;
    breed.colorsIsOpen[held._color_index] = true;
    breed.colorsIsNew[held._color_index] = held.IsNew();
    breed.exclude = false;
  }
}

int KennelFSM::IndexOfBreed(Animal animal, int typeInAnimal) const {
  const auto found = std::ranges::find_if(_animalSelectParam, [&](const SelectAnimal& breed) {
    return breed.animal == animal && breed.typeInAnimal == typeInAnimal;
  });
  return found == _animalSelectParam.end() ? -1 : static_cast<int>(found - _animalSelectParam.begin());
}

void KennelFSM::CreateSpawnAnimalParams(const KennelController::GachaItem& item) {
  _randomSpawn = false;
  _animal = item.animal;
  _typeInAnimal = item.typeInAnimal;
  _selectColorIndex = item.color;
  _selectSexIndex = kAnySex;
  CreateSpawnAnimalParams();
}

// Makes one candidate for each spot, going round the shuffled list when it is shorter: 2 shades on
// 3 spots give the first, the second and the first again. Without shades the colour is drawn from
// those the player holds. A random draw with no breed held falls back to the confirmed breed.
void KennelFSM::CreateSpawnAnimalParams() {
  const std::vector<int> shades = _randomSpawn ? std::vector<int>() : DrawShades();
  const std::vector<SelectAnimal> breeds = _randomSpawn ? DrawBreeds() : std::vector<SelectAnimal>();

  _spawnAnimalParams.clear();
  for (std::size_t spot = 0; spot < _spawnPoints.size(); ++spot) {
    AnimalParam& candidate = _spawnAnimalParams.emplace_back();
    candidate.uid = _spawnedCnt++;
    candidate.animal = breeds.empty() ? _animal : breeds[spot % breeds.size()].animal;
    candidate.typeInAnimal = breeds.empty() ? _typeInAnimal : breeds[spot % breeds.size()].typeInAnimal;
    candidate.isRandomSex = _randomSpawn || _selectSexIndex >= kAnySex;
    candidate.sex = static_cast<Sex>(candidate.isRandomSex ? Random::Range(0, kSexCount) : _selectSexIndex);
    candidate.isRandomColor = shades.empty();
    if (candidate.isRandomColor) {
      DrawColor(candidate);
    } else {
      candidate.colorCategory = _selectColorIndex;
      candidate.color = shades[spot % shades.size()];
    }
    DrawNature(candidate);
  }

  // The selectors' cursors start from the candidate on offer, which takes at least one spawn point
  // to exist.
  const AnimalParam& first = _spawnAnimalParams.front();
  _tmpAnimalIndex = std::max(0, IndexOfBreed(first.animal, first.typeInAnimal));
  _tmpSexIndex = static_cast<int>(first.sex);
  _tmpColorIndex = first.colorCategory;
}

// The single -1 for a breed without a colour table keeps the list from being empty, which would
// mean a random colour.
std::vector<int> KennelFSM::DrawShades() const {
  if (!GetColorTable(_animal, _typeInAnimal)) return {-1};
  return Shuffled(ShadesOf(_animal, _typeInAnimal, _selectColorIndex));
}

std::vector<KennelFSM::SelectAnimal> KennelFSM::DrawBreeds() const {
  std::vector<SelectAnimal> breeds = _animalSelectParam;
  std::erase_if(breeds, [](const SelectAnimal& breed) { return breed.exclude; });
  return Shuffled(std::move(breeds));
}

// An unlisted or excluded breed keeps the candidate's default colour. For the others `exclude` is
// false only because some colour is open, so there is one to draw.
void KennelFSM::DrawColor(AnimalParam& candidate) const {
  const int breed = IndexOfBreed(candidate.animal, candidate.typeInAnimal);
  if (breed < 0 || _animalSelectParam[breed].exclude) return;
  candidate.colorCategory = AppUtils::RandomValue(_animalSelectParam[breed].OpenColors());
  candidate.color = AppUtils::RandomValue(ShadesOf(candidate.animal, candidate.typeInAnimal, candidate.colorCategory));
}

void KennelFSM::InitSpawn() { _parent.StartRoutine(SpawnRoutine()); }

engine::Routine KennelFSM::SpawnRoutine() {
  if (!_firstSpawn) co_await WaitForInLoopAnim(FadeIn(_controlParam->fadePlate));

  // The member is emptied before the pets are destroyed, so it holds no destroyed ones while the
  // loading runs.
  for (const NodeRef& pet : std::exchange(_animals, {})) engine::Destroy(pet);
  _animalParams.clear();
  _animalLoader = std::make_shared<AnimalUtils::Loader>();
  co_await engine::NextFrame();

  std::vector<AnimalUtils::Loader::Param> requests;
  for (const AnimalParam& next : _spawnAnimalParams) requests.push_back({next.animal, next.typeInAnimal, next.color});
  _animalLoader->LoadAnimalsAsync(requests, Bind(&KennelFSM::PlaceCandidates));
}

void KennelFSM::PlaceCandidates() {
  _animalParams = _spawnAnimalParams;
  for (int spot = 0; spot < std::ssize(_animalParams); ++spot) {
    const AnimalParam& candidate = _animalParams[spot];
    // A pet that could not be made still takes its place in `_animals`, so that later spots keep
    // their index. Only a gap at the first spot stops the work, before any change of state.
    const NodeRef pet = _animals.emplace_back(_animalLoader->Instantiate(spot));
    if (!pet && spot == _detailTarget)
      return AnimalUtils::Loader::ReportMissing({candidate.animal, candidate.typeInAnimal});
    if (!pet) continue;
    pet->SetPosition(_spawnPoints[spot]->Position());
    pet->SetRotation(_spawnPoints[spot]->Rotation());
    const engine::Ref<AnimalController> body = pet->Get<AnimalController>();
    body->SetVoiceParam(/*id=*/-1, candidate.animal, candidate.voiceIndex);
    body->SetIgnoreAlphaSetting(false);
  }
  // The first batch hands back to Loading, and clearing the flag sends later ones through the
  // reveal.
  std::exchange(_firstSpawn, false) ? SetNextState(States::Loading) : _parent.StartRoutine(RevealRoutine());
}

engine::Routine KennelFSM::RevealRoutine() {
  co_await engine::NextFrame();
  if (HasGachaItemsLeft()) {
    SetNextState(States::GachaAnimation);
    co_return;
  }
  if (_animalCamera) AimCamera();  // While the plate still hides the cut.
  FadeOut(_controlParam->rootGroup1);
  FadeIn(_controlParam->rootGroup2);
  // This state does nothing each frame, so the buttons that answer only in Detail stay dead until
  // the plate is gone.
  SetNextState(States::WaitAnimFinished);
  co_await WaitForFinishAnim(FadeOut(_controlParam->fadePlate));
  SetNextState(States::Detail);
}

void KennelFSM::SetAnimalDataParam(AnimalSaveData& record, int index) const {
  const AnimalParam& who = _animalParams[index];
  record.SetDefault();
  record.SetPersonalData(_name, who.animal, who.typeInAnimal, who.color, who.sex, who.character, who.characterDetail,
                         who.personal, who.voiceIndex);
}

}  // namespace game
