#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "game/devtools/kit/dev_scene.h"
#include "game/pet/dress/dress_changer.h"

namespace game::devtools {

class ARBackScript;
class DevPanel;
class EffectFilterScript;

/// The workbench for judging how the pet looks: in any of the twelve rooms or over a picture of a room's floor, under a
/// free or a following camera, in any breed, coat and clothes, and under the depth filter. It changes the live pet and
/// its record, as it is meant to.
class FilterDebugScript final : public DevScene {
 public:
  enum class cameraMode { free, animal };

  /// The empty name is the picture of a floor; the rooms are shown at noon.
  static constexpr const char* roomList[] = {"",        "Room01A", "Room01B", "Room01C", "Room02A",
                                             "Room02B", "Room02C", "Room03A", "Room03B", "Room03C",
                                             "Room04A", "Room04B", "Room04C"};
  static constexpr int kRooms = std::size(roomList);
  static constexpr int animalTypeMax = 6;
  static constexpr float addValueFree = 0.02f;
  static constexpr float addValueAnimal = 0.1f;
  /// Under the data folder, where the screenshots go.
  static constexpr char directoryPath[] = "ScreenShots";

  /// Of the screenshot of that number.
  static std::string ScreenshotPath(int number);

  /// "Room01A" is the scene "room01A_noon".
  static std::string SceneOf(int room);
  /// Coat textures by dog breed.
  static constexpr std::array<int, animalTypeMax> animalColorList = {44, 49, 37, 16, 40, 10};
  static int ColorCount(int dogType);

  void addAnimalCamera(float step, int which);
  /// Where the following camera stands, before it is raised by its height: `range` away, turned by the pitch and yaw.
  static engine::Vec3 AnimalCameraPosition(engine::Vec3 pet, engine::Quat petRotation, float angle, float raw,
                                           float range);

  /// Run after the pet or its clothes change; the action panel keeps its layer.
  engine::Action changeAnimalLayer;
  engine::Ref<engine::Node> Pet() const;

 private:
  void Declare(engine::Fields& fields) override;
  void OnCreate() override;
  void Start() override;
  void OnDestroy() override;
  /// With the tools' own content: the backdrops and the stepped coats.
  void OnContentReady();
  void LoadBackdrops();

  void BuildPanel();
  /// The room to load, the floor picture in its place.
  void BuildRoomRow(DevPanel& panel);
  /// The camera's mode, and the buttons of each mode, which lie in one place.
  void BuildCameraRows(DevPanel& panel);
  /// The pet's breed and coat.
  void BuildPetRows(DevPanel& panel);
  /// The clothes of each slot, and the step through them.
  void BuildDressRows(DevPanel& panel);
  /// The depth filter and the effects' switches.
  void BuildEffectRows(DevPanel& panel);
  void ShowTexts();
  /// Shows or hides the buttons of the camera's mode.
  void changeCameraButtonDisable();
  void ShowFilter();
  void Update() override;
  void PlaceAtSpawn(engine::Node& pet) const;
  void SetUpPets();
  engine::Routine LoadRoomRoutine();
  /// Loads that entry of `roomList` over what is loaded.
  engine::Routine toLoadNewRoom(int index);
  engine::Routine CameraRoutine();
  void ChangeAnimal();
  void OnDressReady(std::shared_ptr<engine::Shader> shader);
  void StepDress(int slot, int sign);
  void PutOnDress(int slot);
  void TogglePause();
  void FreeMove(int axis, float sign, bool rotate);
  /// Catches the camera's next picture and writes it as a PNG.
  void TakeScreenshot();

  // The pet camera.
  cameraMode nowCameraMode = cameraMode::animal;
  bool isCameraUIAble = true;  ///< Whether the buttons of the camera's mode are shown.
  float CameraHigh = 0.45f;
  float CameraAngle = 10;
  float CameraRaw = 20;
  float CameraRange = 1.8f;

  int nowRoom = -1;
  int roomCursor = 0;
  int roomIndex = 0;
  int animalTypeCursor = 0;
  int animalColorCursor = 0;
  std::array<int, 6> dressID{};  ///< By `AccesoryPosition`.
  int addValue = 1;
  bool lockDress = true;
  bool lockButton = false;
  bool isUpdateCamera = false;
  bool isPause = false;

  engine::Ref<engine::Node> _spawnPoint;
  engine::Ref<engine::Camera> _camera;
  engine::Ref<engine::Node> _lighting;  ///< Of the backdrop; a room brings its own.
  engine::Ref<ARBackScript> _backdrop;
  engine::Ref<EffectFilterScript> _filter;
  std::vector<engine::Ref<engine::Node>> _roomRoots;
  std::string _roomBundle;
  std::optional<DressChanger::Loader> _dressLoader;
  std::shared_ptr<engine::Shader> _blendShader;

  /// The controls of the camera, by the mode that shows them.
  struct CameraUI {
    engine::Ref<engine::Text> modeText;
    engine::Ref<engine::Node> animalGroup, freeGroup;
  };
  struct RoomChangeUI {
    engine::Ref<engine::Button> backGroundButton;  ///< Shown with the floors alone.
    engine::Ref<engine::Text> roomText;
  };
  struct AnimalChangeUI {
    engine::Ref<engine::Text> animalText;
  };

  CameraUI _cameraUI;
  RoomChangeUI _roomChangeUI;
  AnimalChangeUI _animalChangeUI;
  engine::Ref<engine::Text> _stepText;
  engine::Ref<engine::Text> _filterText;
  engine::Ref<engine::Text> _effectsText;
  engine::Ref<engine::Text> _pauseText;
  engine::Ref<engine::Text> _shotText;
  int _shots = 0;
  std::array<engine::Ref<engine::Text>, 6> _dressTexts;
};

}  // namespace game::devtools
