#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/input.h"
#include "game/devtools/kit/dev_scene.h"
#include "game/home/decor/room_change_util.h"
#include "game/pet/animation/animal_animation_neck_attachment.h"
#include "game/pet/body/animal_loader.h"
#include "game/pet/dress/dress_changer.h"

namespace game::devtools {

/// Shows one pet at a time and steps, by a menu of twelve lines, through the nine breeds, their coats, the six
/// clothing slots and the four rooms with their carpets, walls and floors, under a camera that flies. It and its pet
/// outlive the room scenes that it loads beneath them, until its own way back takes both away.
class AnimalViewer final : public DevScene {
 public:
  enum class Menu { Animal, Color, Dress, Skirt, Head, Neck, Glasses, Body, Room, Carpet, Wall, Floor, Count };

  struct AnimalSet {
    Animal animal;
    int typeInAnimal;
    int colorCnt;  ///< Coat textures of the breed.
  };
  static constexpr std::array<AnimalSet, 9> ANIMAL_SET = {{{Animal::Dog, 0, 44},
                                                           {Animal::Dog, 1, 49},
                                                           {Animal::Dog, 2, 37},
                                                           {Animal::Dog, 3, 16},
                                                           {Animal::Dog, 4, 40},
                                                           {Animal::Dog, 5, 10},
                                                           {Animal::Cat, 0, 49},
                                                           {Animal::Cat, 1, 37},
                                                           {Animal::Cat, 2, 32}}};
  static constexpr int ROOM_CNT = 4;

  /// A held key acts at once, again after 0.3 s and then every 0.1 s. The pad's buttons are kept beside the keys.
  class Repeats {
   public:
    static constexpr float REPEAT_FIRST_TIME = 0.3f;
    static constexpr float REPEAT_TIME = 0.1f;
    /// `held` is whether the key is down in this frame.
    bool GetRepeat(engine::Key key, int button, bool held);
    void CountDown(float seconds);

   private:
    struct Repeat {
      bool GetKeyRepeat(bool held);
      bool _isHold = false;
      float _holdTime = 0;
    };
    std::map<engine::Key, Repeat> _list;
    std::map<int, Repeat> _buttonList;
  };

  /// The scene that the room line loads; grade D is not built, so its rooms are shown in grade A at noon.
  static std::string RoomSceneName(int room);

  void MoveMenu(int move);
  void MoveMenuPart(int move);
  void EnterMenuPart();
  void MoveCamera();
  std::string MenuText() const;
  /// "[id:{2}]  {0}/{1}".
  static std::string IdCountString(int index, const std::vector<int32_t>& ids);

 private:
  void OnCreate() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void Leave();
  int ColorCount() const;
  void SelectAnimal(int move);
  void SelectColor(int move);
  void SelectDress(int move);
  void SelectSkirt(int move);
  void SelectHead(int move);
  void SelectNeck(int move);
  void SelectGlasses(int move);
  void SelectBody(int move);
  void SelectSlot(int slot, int move);
  void SelectAccesory(int move, AccesoryPosition pos, int& index, const std::vector<int32_t>& ids);
  void SelectRoom(int move);
  void SelectCarpet(int move) { SelectPattern(move, RoomChangeUtil::Target::Carpet); }
  void SelectWall(int move) { SelectPattern(move, RoomChangeUtil::Target::WallPaper); }
  void SelectFloor(int move) { SelectPattern(move, RoomChangeUtil::Target::Floor); }
  void SelectPattern(int move, RoomChangeUtil::Target target);
  /// Starts or stops the pet's look at the camera when the switch has changed, or always when `force` is set.
  void UpdateLookCamera(bool force);
  void LoadAnimal();
  void LoadAccessories(AccesoryPosition pos, int id);
  void LoadRoom();
  engine::Routine LoadRoomRoutine(std::string scene);
  void SceneLoaded();
  void ApplySlots();
  engine::Routine ApplySlotsRoutine();

  float _gameSpeed = 1;
  bool _lookCam = false;
  bool _lookingCam = false;
  bool _hideMenu = false;
  float _turnVal = 60;
  float _moveVal = 1.2f;
  float _mouseMoveVal = 1;
  float _scrollMoveVal = 20;
  engine::Vec2 _pointer{0};  ///< Where the mouse was in the frame before.

  int _animalIndex = 0;
  int _color = 0;
  std::array<int, 6> _slots{-1, -1, -1, -1, -1, -1};  ///< Dress, skirt, head, neck, glasses, body.
  std::array<std::vector<int32_t>, 6> _slotIds;
  int _room = 0;
  int _crntRoom = 0;
  int _carpet = 0, _wall = 0, _floor = 0;
  std::optional<std::vector<int32_t>> _carpetIds, _wallIds, _floorIds;
  int _menuIndex = 0;
  Repeats _repeats;

  engine::Ref<engine::Node> _animal;
  engine::Ref<AnimalAnimationNeckAttachment> _animNeck;
  std::shared_ptr<AnimalUtils::Loader> _animalLoader = std::make_shared<AnimalUtils::Loader>();
  std::shared_ptr<engine::Shader> _cs;
  std::optional<DressChanger::Loader> _dressLoader;
  engine::Vec3 _camPos{0};
  engine::Quat _camRot{};
  std::optional<RoomChangeUtil> _roomChangeUtil;
  std::string _roomBundle;
  engine::Ref<engine::Text> _menuText;
};

}  // namespace game::devtools
