// The fur colours that the kennel offers.

#include "engine/core/random.h"
#include "game/content/params/animal_color_setting.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

using ColorList = UserData::ColorList;

ColorList& Obtained() { return UserData::GetUserData().data.animalColorDataList; }

auto FindColor(auto& colors, const AnimalColorSaveData& wanted) {
  return std::ranges::find_if(colors, [&](const AnimalColorSaveData& color) { return color.IsSameColor(wanted); });
}

/// For each breed of dog, its colours that `had` lacks. A breed with none is left out.
std::vector<ColorList> MissingColorsByBreed(const ColorList& had) {
  std::vector<ColorList> breeds;
  for (int breed = 0; breed < static_cast<int>(DogType::Count); ++breed) {
    const auto& setting = AnimalColorSetting::_table[static_cast<std::size_t>(breed)];
    if (!setting) continue;
    ColorList missing;
    for (int index = 0; index < std::ssize(setting->_colorList); ++index) {
      const AnimalColorSaveData color(Animal::Dog, setting->_animalType, index);
      if (FindColor(had, color) == had.end()) missing.push_back(color);
    }
    if (!missing.empty()) breeds.push_back(std::move(missing));
  }
  return breeds;
}

// The list must not be empty, for there would be no element to point at.
auto PickAtRandom(auto& list) { return list.begin() + engine::Random::Range(0, static_cast<int>(list.size())); }

}  // namespace

const ColorList& UserData::GetAnimalColorDataList() {
  // The missing colours are a separate copy, so SetAnimalColorData can append to the saved list
  // during the loop. After it the list holds each dog colour that the settings offer.
  for (const ColorList& missing : MissingColorsByBreed(Obtained())) {
    for (const AnimalColorSaveData& color : missing) SetAnimalColorData(color);
  }
  return Obtained();
}

void UserData::SetAnimalColorData(AnimalColorSaveData data) {
  const auto found = FindColor(Obtained(), data);
  if (found == Obtained().end()) {
    Obtained().push_back(data);
  } else {
    *found = data;
  }
}

void UserData::SetAnimalColorNewOff(Animal animal, int typeInAnimal, int colorIndex) {
  const auto found = FindColor(Obtained(), {animal, typeInAnimal, colorIndex});
  if (found != Obtained().end()) found->SetNewDisable();
}

ColorList UserData::LotteryAnimalColorInner(int limit, const ColorList& hadList) {
  std::vector<ColorList> candidates = MissingColorsByBreed(hadList);
  ColorList drawn;
  while (std::ssize(drawn) < limit && !candidates.empty()) {
    // The breed is drawn first and its colour second, so the odds go by breed and not by the
    // number of colours. If one breed lacks 1 colour and another 3, the single colour has a chance
    // of 1 in 2 and each of the others 1 in 6.
    const auto breed = PickAtRandom(candidates);
    const auto color = PickAtRandom(*breed);
    drawn.push_back(*color);
    breed->erase(color);
    // Erasing the drawn colour prevents a repeat, and dropping an emptied breed keeps PickAtRandom
    // off an empty list. The erasures invalidate the iterators, so each round picks afresh.
    if (breed->empty()) candidates.erase(breed);
  }
  return drawn;
}

// The draw stays in this field; none of it enters the saved list here.
void UserData::LotteryAnimalColorFirst(int count) { FirstAnimalColorLotteryResult = LotteryAnimalColorInner(count); }

void UserData::LotteryAnimalColorAppendOne() {
  for (const auto& color : LotteryAnimalColorInner(1, GetAnimalColorDataList())) SetAnimalColorData(color);
}

ColorList UserData::LotteryAndSaveAnimalColorInGame() {
  int& bones = userInfo.data.gachaBone;
  if (bones <= 0) return {};
  const ColorList drawn = LotteryAnimalColorInner(bones, GetAnimalColorDataList());
  for (const auto& color : drawn) SetAnimalColorData(color);
  // One bone is paid per colour drawn, so bones beyond that number stay.
  bones -= static_cast<int>(drawn.size());
  return drawn;
}

}  // namespace game
