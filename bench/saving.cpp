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

double SecondsOf(void (*work)()) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// All that the main thread does for one save, in every frame until the mirror is written. The budget is 1 ms.
void SaveOnTheMainThread(benchmark::State& state) {
  std::string folder = "/tmp/trellowin-bench-XXXXXX";
  if (!mkdtemp(folder.data())) return state.SkipWithError("Cannot create a data folder");
  engine::Folders::UseOnly(folder);
  SaveData::Init();
  FillTheRecord();

  // The share of the call itself, which writes the record out; the rest starts and joins two threads.
  state.counters["asking_us"] = {0, benchmark::Counter::kAvgIterations};
  for ([[maybe_unused]] auto round : state) {
    double seconds = SecondsOf(UserData::DoAutoSave);
    state.counters["asking_us"].value += seconds * 1e6;
    while (SaveData::IsBusy()) {
      seconds += SecondsOf([] { engine::StepFrame(); });
      std::this_thread::sleep_for(std::chrono::duration<float>(engine::Time::kFrameSeconds));
    }
    state.SetIterationTime(seconds);
  }
  engine::ShutDown();
  std::ignore = engine::files::Remove(folder);
}
BENCHMARK(SaveOnTheMainThread)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(40);

}  // namespace
}  // namespace bench
