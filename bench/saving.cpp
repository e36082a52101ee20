#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/runtime/frame_loop.h"
#include "game/save/user/user_data.h"

namespace bench {
namespace {

using namespace game;

/// More than any player can have: every room and hotel place taken, and every list at its limit.
void FillTheRecord() {
  UserData::Init();
  UserSaveData& user = UserData::GetUserData().data;
  for (int id = 0; id < UserData::ROOM_MAX + UserData::HOTEL_MAX; ++id) {
    user.animalDatas.emplace_back(std::make_shared<AnimalDataAccessor>(id))->data.SetDefault();
    if (id < UserData::ROOM_MAX) UserData::AddRoomData(id);
  }
  user.foodDataList.resize(UserData::SAVE_FOOD_ITEM_MAX);
  user.throwToyDataList.resize(UserData::SAVE_TOY_ITEM_MAX);
  user.dressDataList.resize(UserData::SAVE_ACCESORY_ITEM_MAX);
  user.interiorDataList.resize(UserData::SAVE_INTERIOR_ITEM_MAX);
  user.roomPatternDataList.resize(UserData::SAVE_ROOM_ITEM_MAX);
}

/// All that the main thread does for one save, in every frame until the mirror is written. The budget is 1 ms of its
/// processor time; the wall time is the worker's and the disk's.
void SaveOnTheMainThread(benchmark::State& state) {
  std::string folder = "/tmp/trellowin-bench-XXXXXX";
  if (!mkdtemp(folder.data())) return state.SkipWithError("Cannot create a data folder");
  engine::Folders::UseOnly(folder);
  SaveData::Init();
  FillTheRecord();

  for ([[maybe_unused]] auto round : state) {
    UserData::DoAutoSave();
    while (SaveData::IsBusy()) {
      engine::StepFrame();
      std::this_thread::sleep_for(std::chrono::duration<float>(engine::Time::kFrameSeconds));
    }
  }
  engine::ShutDown();
  std::ignore = engine::files::Remove(folder);
}
BENCHMARK(SaveOnTheMainThread)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
}  // namespace bench
