/*
 * Builds a played save for tests by driving the game's own `UserData`, pet record and save calls.
 * `PlayProfile` resets the user, adopts a pet and then alternates a day's step of the clock with a
 * day of care. `SaveProfile` and `LoadProfile` start asynchronous file work and run frames until
 * `SaveData` is no longer busy, so callers get a plain result. All of it works on global state, so
 * one profile replaces another.
 */
#include "support/played_profile.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/random.h"
#include "engine/core/wall_clock.h"
#include "engine/platform/folders.h"
#include "game/content/master/master.h"
#include "game/progress/connect_progress.h"
#include "game/save/system/system_data.h"
#include "game/save/voice/voice_data.h"
#include "support/frames.h"

namespace support {
namespace {

using namespace game;

/// False when the files are still being written or read after the usual wait.
[[nodiscard]] bool FinishFileWork() {
  return RunUntil([] { return !SaveData::IsBusy(); });
}

void CareForADay(AnimalDataAccessor& pet) {
  constexpr int kRoundsOfPlay = 8;
  // Each act does three separate things: it adds points, changes the mood and raises an
  // achievement count.
  const auto perform = [&pet](PointActionType action, int param0, AchievementType counter) {
    UserData::AddPoints(pet.data.id, action, param0, 0, 0, 1);
    pet.AddMoodByAction(action, 0, 0, 1);
    UserData::AddAchievementCount(counter, 1);
  };

  const int food = Master::Food::GetIds().front();
  pet.EatFood(food);
  perform(PointActionType::Food, Master::Food::GetParam(food)->categoryId, AchievementType::Meal);
  pet.AddThrirsty(-1);
  perform(PointActionType::Water, 0, AchievementType::Water);
  pet.AddClean(1);
  // A story of five days therefore counts 40 touches and 40 toys against 5 meals and 5 drinks.
  for (int round = 0; round < kRoundsOfPlay; ++round) {
    perform(PointActionType::Touch, 1, AchievementType::Touch);
    perform(PointActionType::Toy, 0, AchievementType::Toy);
  }
}

std::shared_ptr<AnimalDataAccessor> Adopt(std::string name, Animal animal, int type, int room) {
  const auto pet = UserData::AddAnimalData(room);
  pet->data.SetDefault();
  pet->data.SetPersonalData(std::move(name), animal, type, 0, Sex::Female, AnimalCharacter::Fine,
                            AnimalCharacterDetail::Fine0, Master::AnimalPersonality::GetIds().front(), 0);
  pet->ReleaseContents();
  UserData::AddAchievementCount(AchievementType::KeepAnimal, 1);
  return pet;
}

}  // namespace

void BeginJourneyHome() {
  // When the variable is set, the folder it names is deleted with all it holds before it is made
  // again. When it is not, the data folder stays as it was.
  if (const char* home = std::getenv("JOURNEY_HOME")) {
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(home);
    engine::Folders::UseOnly(home);
  }
  ConnectProgress();
  engine::Random::Seed(1);
  engine::WallClock::Set(*engine::DateTime::Parse("2027-01-10T13:00"), 9 * 60);
}

std::shared_ptr<AnimalDataAccessor> AdoptPet(std::string name, DogType breed, int room) {
  return Adopt(std::move(name), Animal::Dog, static_cast<int>(breed), room);
}

std::shared_ptr<AnimalDataAccessor> AdoptCat(std::string name, CatType type, int room) {
  return Adopt(std::move(name), Animal::Cat, static_cast<int>(type), room);
}

std::shared_ptr<AnimalDataAccessor> PlayProfile(const ProfileStory& story) {
  constexpr int kMinutesPerDay = 24 * 60;
  UserData::Init();
  UserData::UnlockSave();
  UserData::KeepTimeSnapShot();
  const auto pet = story.cat ? AdoptCat(story.name, *story.cat) : AdoptPet(story.name, story.breed);
  UserSaveData& user = UserData::GetUserData().data;
  for (int day = 0; day < story.days; ++day) {
    // The clock takes the day as 1440 * 60 = 86400, while the pet takes the same day as 1440
    // minutes. Both must move together.
    engine::WallClock::Advance(kMinutesPerDay * 60);
    pet->CalcTimeParam(kMinutesPerDay, /*atStart=*/true);
    // Asked after the clock has moved and before the care, so that the day's care starts from the
    // reset limits.
    if (UserData::IsNewDate()) {
      ++user.activeDays;
      ++user.loginDateCount;
      pet->ResetExpLimit();
      pet->ResetARactionCount();
    }
    CareForADay(*pet);
  }
  UserData::DiffTimeSnapShot();
  return pet;
}

bool SaveProfile() {
  if (!SaveData::IsRunning()) SaveData::Init();
  bool allSaved = true;
  // `&=` keeps a single failure among the three writes, whichever order they finish in.
  const auto note = engine::Unowned([&allSaved](bool saved) { allSaved &= saved; });
  SystemData::SaveAsync(note);
  VoiceData::SaveAsync(note);
  UserData::SaveAsync(note);
  // The wait must stand first: `allSaved` starts as true and says nothing until the callbacks have
  // come.
  return FinishFileWork() && allSaved;
}

SaveData::UserDataLoadSource LoadProfile() {
  using Source = SaveData::UserDataLoadSource;
  SaveData::Init();
  // Starts from a fresh user, so that progress from an earlier profile is not mistaken for what
  // the file holds.
  UserData::Init();
  Source loadedFrom = Source::None;
  UserData::LoadAsync({}, engine::Unowned([&loadedFrom](bool, Source source) { loadedFrom = source; }));
  return FinishFileWork() ? loadedFrom : Source::None;
}

}  // namespace support
