#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/callback.h"

namespace game {

/// Switches between the game's scenes. A switch returns at once and takes many frames: it raises `Scene_StartLoading`,
/// passes through an empty scene so that the old one is gone before the new one loads, and creates the new scene's
/// controller by its registered name. That controller reads the argument and raises `Scene_OnFinishedLoading`.
class SceneManagement {
 public:
  enum class TimeOfDay { Morning, Noon, Dusk, Night };

  // The local hour at which each begins.
  static constexpr int MorningTime = 5;
  static constexpr int NoonTime = 12;
  static constexpr int DuskTime = 16;
  static constexpr int NightTime = 19;

  struct DiscGameScenArg {
    std::int32_t targetAnimalRoomIndex = 0;
    std::int32_t flyingDiscClass = 0;
  };

  struct WalkWaySceneArg {
    std::int32_t targetAnimalRoomIndex = 0;
  };

  /// Once, before any switch. From then on every scene that loads is announced as `Scene_OnLoaded`.
  static void Init();

  /// It stays noon from here until the next `LoadRoomScene`.
  static void LoadFirstKennelScene(std::any arg);
  static void LoadKennelScene(std::any arg);
  /// The theme of the player's active room.
  static void LoadRoomScene(std::any arg);
  static void LoadFlyingDiskScene();
  static void LoadFlyingDiskGameScene(DiscGameScenArg arg);
  static void LoadWalkwayScene(WalkWaySceneArg arg);
  static void LoadARSceneScene();
  /// A scene that only the developers use, by its own name; it brings its controller.
  static void LoadDevelopmentScene(std::string name);
  /// Named on the command line: the start-up opens it in place of the room or the kennel.
  static inline std::string developmentStartScene;

  static void SetSceneArg(std::any arg) { _sceneArg = std::move(arg); }
  /// Takes the argument of the last switch. Nothing the second time, or when it is of another type.
  template <class Arg>
  static std::optional<Arg> GetSceneArg() {
    const std::any arg = std::exchange(_sceneArg, {});
    const Arg* typed = std::any_cast<Arg>(&arg);
    return typed ? std::optional(*typed) : std::nullopt;
  }

  static TimeOfDay getNowTime();
  /// The ending of a scene's name: "_morning", "_noon", "_dusk" or "_night".
  static std::string nowTimeText();
  static std::string NoonTimeText() { return "_noon"; }

  /// Whether pets stand in the noon sun outside the room, where their coats are toned down.
  static bool isAnimalMaterial();
  /// Pets are on a higher floor: these tone the loaded pet's coat down, and restore it.
  static void ConnectAnimalMaterial(engine::Action setupAlbedocolor, engine::Action resetAlbedocolor);
  static void setupAnimalMaterial();
  static void resetAnimalMaterial();

 private:
  static inline std::any _sceneArg;
};

}  // namespace game
