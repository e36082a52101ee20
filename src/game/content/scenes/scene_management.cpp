/*
 * Carries out scene switches through one component that outlives the scenes. Each public `Load`
 * method describes its goal as a `Destination`; the switcher's routine passes through the empty
 * scene, works out the full scene name and starts the load. `OnSceneLoaded` then finishes the
 * work: it settles the pets' lighting, closes the log entry and creates the controller. The time
 * of day picks both the scene's variant and whether coats are toned down.
 */
#include "game/content/scenes/scene_management.h"

#include "engine/core/wall_clock.h"
#include "engine/runtime/unused_memory.h"
#include "engine/scene/scenes.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/content/content_player.h"
#include "game/content/master/master.h"
#include "game/foundation/debug/debug_log_manager.h"
#include "game/foundation/debug/memory_figures.h"
#include "game/foundation/flow/event_notifier.h"

namespace game {
namespace {

/// Time for the loading overlay to cover the old scene, and for that scene to be cleared away.
constexpr int kPauseFrames = 10;

/// Where a scene lies, which decides how pets are lit in it.
enum class Place { Room, Kennel, Outdoors, Camera };

// The names are plain pointers that are read again after the load, so they must outlive the whole
// switch, as literals do.
struct Destination {
  Place place;
  const char* scene;       ///< Without the time of day. Null for the room, which has the scene of its theme.
  const char* controller;  ///< Null when the scene brings its own.
  int framesWhileEmpty = kPauseFrames;
};

// Holds the clock at noon for `getNowTime`, from the first kennel scene until the room is asked
// for.
bool firstKennelFlag = false;
// Whether the last place other than a camera scene lay outside the room.
bool isMaterialChange = false;
engine::Action setupAlbedocolor;
engine::Action resetAlbedocolor;

// An active theme without a row falls back to the default theme; if that is missing too, there is
// no scene to show and the game stops.
std::string RoomSceneName() {
  auto theme = Master::RoomTheme::GetParam(ContentPlayer::Get().ActiveRoomThemeId());
  if (!theme) theme = Master::RoomTheme::GetParam(ContentPlayer::kDefaultRoomThemeId);
  if (!theme) engine::Fatal("The room themes lack the default one");
  return theme->GetSceneName();
}

/// The kennel's and the outdoor scenes' switches log the memory in use as they go.
bool LogsMemory(const Destination& destination) {
  return destination.place == Place::Kennel || destination.place == Place::Outdoors;
}

/// Writes one set of lines of memory figures to the development log, or takes them away.
void ToMemoryLog(bool on, int set) {
  const MemoryFigures memory = MemoryFigures::Now();
  const std::pair<int, std::string> lines[] = {{0, engine::Format("memory : - : {0}", memory.systemMegabytes)},
                                               {2, engine::Format("all--- : 0 : {0}", memory.reserved)},
                                               {3, engine::Format("used-- : 0 : {0}", memory.allocated)},
                                               {4, engine::Format("unused : 0 : {0}", memory.unused)},
                                               {7, "-------"}};
  if (set == 0)
    on ? DebugLogManager::addLog("walkWay_memory_in_start", "-------")
       : DebugLogManager::subLog("walkWay_memory_in_start");
  for (const auto& [line, text] : lines) {
    const std::string tag = engine::Format("walkWay_memory_in_{0}_{1}", line, set);
    on ? DebugLogManager::addLog(tag, text) : DebugLogManager::subLog(tag);
  }
}

// At 17:00 the walk becomes "walkWay_dusk", while a camera scene keeps its bare name. The clock is
// read when this is called, after the pauses, not when the switch was asked for.
std::string SceneNameOf(const Destination& destination) {
  if (destination.place == Place::Camera) return destination.scene;
  return (destination.scene ? destination.scene : RoomSceneName()) + SceneManagement::nowTimeText();
}

class SceneSwitcher final : public engine::Component {
 public:
  void Switch(Destination destination, std::optional<std::any> arg = std::nullopt) {
    EventNotifier::Notify(Event::Scene_StartLoading);
    if (arg) SceneManagement::SetSceneArg(std::move(*arg));
    StartRoutine(SwitchRoutine(destination));
  }

 private:
  // Hears of every scene that loads, "empty" included, which is why the handler compares names.
  void OnCreate() override { engine::Scenes::OnLoaded().Add(Bind(&SceneSwitcher::OnSceneLoaded)); }

  engine::Routine SwitchRoutine(Destination destination) {
    co_await engine::Frames(kPauseFrames);
    engine::Scenes::Load("empty", nullptr);
    co_await engine::Frames(1);
    engine::ReleaseUnusedMemory();  // What the old scene held, before the new one comes.
    co_await engine::Frames(destination.framesWhileEmpty);

    // Both are set before the load starts, because `OnSceneLoaded` needs them to recognise the
    // scene and finish the switch.
    _awaitedScene = SceneNameOf(destination);
    _destination = destination;
    if (!LogsMemory(destination))
      DebugLogManager::startLoadSceneLog(destination.scene ? destination.scene : _awaitedScene);
    // Once the scene is made, its nodes hold what they use, and the bundle's unpacked files can go.
    AssetBundleLoader::LoadSceneAsync(_awaitedScene, [](std::string bundle) {
      AssetBundleLoader::UnloadSceneBundle(bundle);
      engine::ReleaseUnusedMemory();
    });
    if (LogsMemory(destination)) {
      // Clears the lines of earlier switches first, so that the figures shown belong to this one.
      for (int set = 0; set < 4; ++set) ToMemoryLog(false, set);
      DebugLogManager::startLoadSceneLog(destination.scene);
      ToMemoryLog(true, 0);
    }
  }

  void OnSceneLoaded(const std::string& scene) {
    EventNotifier::Notify(Event::Scene_OnLoaded, scene);
    // The notice above goes out for any scene, but the rest is for the awaited one. Clearing the
    // name keeps a later load of the same scene from finishing this switch twice.
    if (scene != _awaitedScene) return;
    _awaitedScene.clear();

    const Place place = _destination.place;
    // Set before `setupAnimalMaterial`, which reads it through `isAnimalMaterial`. A camera scene
    // leaves it as it was.
    if (place != Place::Camera) isMaterialChange = place != Place::Room;
    if (place == Place::Room) SceneManagement::resetAnimalMaterial();
    if (place == Place::Outdoors) SceneManagement::setupAnimalMaterial();
    DebugLogManager::endLoadSceneLog(_destination.scene ? _destination.scene : "room loader");
    if (LogsMemory(_destination)) ToMemoryLog(true, 1);
    // The controller comes last, so it starts with the place and the coats already settled. One
    // name serves both the node and the component.
    if (const char* controller = _destination.controller) engine::Node::Create(controller).Add(controller);
  }

  std::string _awaitedScene;
  Destination _destination{};
};

engine::Ref<SceneSwitcher> switcher;

}  // namespace

void SceneManagement::Init() {
  engine::Node& node = engine::Node::Create("SceneManagement");
  // The switch routine runs on this node and has to go on after "empty" has replaced the old
  // scene.
  node.KeepAcrossScenes();
  switcher = node.Add<SceneSwitcher>();
}

void SceneManagement::LoadFirstKennelScene(std::any arg) {
  // Set before the switch, so the scene name ends in "_noon" even at night.
  firstKennelFlag = true;
  LoadKennelScene(std::move(arg));
}

void SceneManagement::LoadKennelScene(std::any arg) {
  switcher->Switch({Place::Kennel, "kennel", "KennelController"}, std::make_optional(std::move(arg)));
}

void SceneManagement::LoadRoomScene(std::any arg) {
  // Cleared before the switch, so the room's name follows the real clock again.
  firstKennelFlag = false;
  switcher->Switch({Place::Room, nullptr, "RoomController"}, std::make_optional(std::move(arg)));
}

void SceneManagement::LoadFlyingDiskScene() {
  // The 0 leaves out the second pause, the one spent in the empty scene.
  switcher->Switch({Place::Outdoors, "discdockStage", "FlyingDiskController", 0});
}

void SceneManagement::LoadFlyingDiskGameScene(DiscGameScenArg arg) {
  switcher->Switch({Place::Outdoors, "discdockGame", "FlyingDiskGameController", 0}, std::any(arg));
}

void SceneManagement::LoadWalkwayScene(WalkWaySceneArg arg) {
  switcher->Switch({Place::Outdoors, "walkWay", "WalkwayController"}, std::any(arg));
}

void SceneManagement::LoadARSceneScene() { switcher->Switch({Place::Camera, "ARScene", nullptr}); }

void SceneManagement::LoadDevelopmentScene(std::string name) {
  static std::string scene;  // The switch keeps the name until its scene has loaded.
  scene = std::move(name);
  switcher->Switch({Place::Camera, scene.c_str(), nullptr});
}

SceneManagement::TimeOfDay SceneManagement::getNowTime() {
  if (firstKennelFlag) return TimeOfDay::Noon;
  const int hour = engine::WallClock::LocalNow().Civil().hour;
  // Night spans midnight, so it is tested from both sides first; the later tests need only an
  // upper bound. Hour 4 is night, 5 morning, 12 noon, 16 dusk and 19 night.
  if (hour < MorningTime || hour >= NightTime) return TimeOfDay::Night;
  if (hour < NoonTime) return TimeOfDay::Morning;
  return hour < DuskTime ? TimeOfDay::Noon : TimeOfDay::Dusk;
}

std::string SceneManagement::nowTimeText() {
  // Indexed by `TimeOfDay`, so the order must follow that enum.
  constexpr const char* kSuffixes[] = {"_morning", "_noon", "_dusk", "_night"};
  return kSuffixes[static_cast<int>(getNowTime())];
}

bool SceneManagement::isAnimalMaterial() { return getNowTime() == TimeOfDay::Noon && isMaterialChange; }

// One pair is held at a time: a new call replaces the former pair.
void SceneManagement::ConnectAnimalMaterial(engine::Action setup, engine::Action reset) {
  setupAlbedocolor = std::move(setup);
  resetAlbedocolor = std::move(reset);
}

void SceneManagement::setupAnimalMaterial() {
  if (isAnimalMaterial()) setupAlbedocolor();
}

// Unlike the setup this asks for no condition, so the coat is restored in the room at any hour.
void SceneManagement::resetAnimalMaterial() { resetAlbedocolor(); }

}  // namespace game
