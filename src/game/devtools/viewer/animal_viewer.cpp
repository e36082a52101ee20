/*
 * Shows one pet, in any listed breed, colour and outfit, inside a chosen room, with a free camera.
 * Keys and panel buttons both end in MoveMenu, which picks a line, or MoveMenuPart, which passes a
 * step to that line's Select method. Those methods check the range, store the new index and start
 * the loading, so the indices are the state that everything else reads. A step of 0 applies the
 * current choice again, which is how a new pet gets its outfit and a new room its patterns. Rooms
 * are separate scenes, so viewer and pet are both kept across scene changes.
 */
#include "game/devtools/viewer/animal_viewer.h"

#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/content/download/download_controller.h"
#include "game/content/master/master.h"
#include "game/devtools/kit/stepped_coats.h"
#include "game/foundation/debug/debug_log_manager.h"
#include "game/foundation/flow/report.h"
#include "game/pet/animation/animal_animation_common.h"
#include "game/pet/body/animal_controller.h"
#include "game/save/pet/animal_data_accessor.h"

namespace game::devtools {
namespace {

using engine::Input;
using engine::Key;

// Set when the viewer opens and again after each room load, when the main camera may be another
// one.
constexpr float kFieldOfView = 45;
/// A mouse's movement in screen units, as a mouse axis reads it.
constexpr float kMouseAxisPerUnit = 0.1f;
// Indexed by the menu line, so the order and number of names must follow the Menu enum.
constexpr const char* kMenuNames[] = {"Animal",  "Color", "Dress", "Skirt",  "Head", "Neck",
                                      "Glasses", "Body",  "Room",  "Carpet", "Wall", "Floor"};
/// The menu's slot lines, from `Dress` on.
constexpr AccesoryPosition kSlotPositions[] = {AccesoryPosition::Dress, AccesoryPosition::Skirt,
                                               AccesoryPosition::Head,  AccesoryPosition::Neck,
                                               AccesoryPosition::Glass, AccesoryPosition::Back};
// Subtracting this from a menu line gives its slot index: the Dress line gives 0, the Skirt line
// below it 1.
constexpr int kFirstSlotLine = static_cast<int>(AnimalViewer::Menu::Dress);

// The breed number counts within its species, so the same number names a dog or a cat depending on
// `animal`.
std::string BreedName(const AnimalViewer::AnimalSet& set) {
  return set.animal == Animal::Dog ? std::string(engine::EnumName(static_cast<DogType>(set.typeInAnimal)))
                                   : std::string(engine::EnumName(static_cast<CatType>(set.typeInAnimal)));
}

// Before any room is loaded there is no list and the total reads -1, as in 1/-1. A room without
// patterns of the kind reads 0/0.
std::string CountString(int index, const std::optional<std::vector<int32_t>>& ids) {
  return engine::Format("{0}/{1}", index + 1, ids ? static_cast<int>(ids->size()) : -1);
}

}  // namespace

ENGINE_COMPONENT(AnimalViewer);

// True on the frame the key goes down, then again each time the hold timer has run below zero:
// first after REPEAT_FIRST_TIME, later after REPEAT_TIME. Letting go clears the hold, so the next
// press acts at once.
bool AnimalViewer::Repeats::Repeat::GetKeyRepeat(bool held) {
  if (!held) {
    _isHold = false;
    return false;
  }
  if (!_isHold) {
    _isHold = true;
    _holdTime = REPEAT_FIRST_TIME;
    return true;
  }
  if (_holdTime < 0) {
    _holdTime = REPEAT_TIME;
    return true;
  }
  return false;
}

// The map makes a key's entry on first use, so a new key needs no registration.
bool AnimalViewer::Repeats::GetRepeat(Key key, int button, bool held) {
  _buttonList.try_emplace(button);
  return _list[key].GetKeyRepeat(held);
}

// Call it once a frame, before the keys are asked. Only positive timers are lowered, so one with
// 0.01 left after a frame of 0.016 rests at -0.006 until GetKeyRepeat takes it as due and sets it
// anew.
void AnimalViewer::Repeats::CountDown(float seconds) {
  for (auto& [key, repeat] : _list) {
    if (repeat._holdTime > 0) repeat._holdTime -= seconds;
  }
  for (auto& [button, repeat] : _buttonList) {
    if (repeat._holdTime > 0) repeat._holdTime -= seconds;
  }
}

// An index of -1 means nothing is worn: with five ids it prints [id:-1]  0/5. The id is the third
// argument but is printed first.
std::string AnimalViewer::IdCountString(int index, const std::vector<int32_t>& ids) {
  const int id = index >= 0 && index < std::ssize(ids) ? ids[index] : -1;
  return engine::Format("[id:{2}]  {0}/{1}", index + 1, static_cast<int>(ids.size()), id);
}

void AnimalViewer::OnCreate() {
  // Loading a room changes the scene, and the viewer has to outlive that.
  GetNode().KeepAcrossScenes();
  HideRoomPets();
  // The order must match kSlotPositions and the menu's slot lines, because one slot index reads
  // all of them.
  _slotIds = {Master::Dress::GetIds(),        Master::Skirt::GetIds(),         Master::HeadAccesory::GetIds(),
              Master::NeckAccesory::GetIds(), Master::GlassAccesory::GetIds(), Master::BodyAccesory::GetIds()};
  DevPanel& panel = Panel("Animal viewer", "Back", Bind(&AnimalViewer::Leave));
  panel.Button("Line-", Bind([this] { MoveMenu(-1); }), 170);
  panel.Button("Line+", Bind([this] { MoveMenu(1); }), 170);
  panel.Button("Value-", Bind([this] { MoveMenuPart(-1); }), 170);
  panel.Button("Value+", Bind([this] { MoveMenuPart(1); }), 170);
  panel.NextRow();
  panel.Button("Enter", Bind(&AnimalViewer::EnterMenuPart), 300);
  panel.Label("Arrows, Enter; W A S D, wheel; drag turns");
  panel.NextRow();
  // The switch only sets a flag; the next Update compares it with the pet's present state and
  // turns the neck.
  panel.Switch("Look at the camera", 420).onValueChanged.Add(Bind([this](bool on) { _lookCam = on; }));
  panel.Switch("Hide the menu", 360).onValueChanged.Add(Bind([this](bool on) { _hideMenu = on; }));
  panel.NextRow();
  _menuText = &panel.Block(14);
  if (const auto camera = engine::Camera::Main()) camera->fieldOfView = kFieldOfView;
}

// The first pet waits for the development content and then the shader, because dressing it creates
// the cloth loader, which takes the shader once and keeps being used.
void AnimalViewer::Start() {
  DevScene::Start();
  // The coats beyond the kennel's come with the tools' own content.
  FetchDevelopmentContent(Bind([this] {
    DressChanger::LoadBlendShader(Bind([this](std::shared_ptr<engine::Shader> shader) {
      _cs = std::move(shader);
      SelectAnimal(0);
    }));
  }));
}

void AnimalViewer::Leave() {
  // The pet is kept across scenes in its own right, so it has to be destroyed apart from the
  // viewer's node.
  if (_animal) engine::Destroy(*_animal);
  engine::Destroy(GetNode());
  BackToCommands();
}

// Both resources are made late: the cloth loader with the first slot applied, the bundle with the
// first room loaded. Either may be absent here.
void AnimalViewer::OnDestroy() {
  DevScene::OnDestroy();
  if (_dressLoader) _dressLoader->Terminate();
  if (!_roomBundle.empty()) AssetBundleLoader::UnloadSceneBundle(_roomBundle);
}

// Room 3 first gives room03D; the last letter is then replaced, and the result is room03A_noon.
std::string AnimalViewer::RoomSceneName(int room) {
  std::string scene = engine::Format("room0{0}D", room);
  scene.back() = 'A';
  return scene + "_noon";
}

// Acts only when the switch differs from what the neck was last told, so calling it every frame
// does not restart the movement. `force` is for a new neck, which has been told nothing yet.
void AnimalViewer::UpdateLookCamera(bool force) {
  if (!_animNeck || (_lookCam == _lookingCam && !force)) return;
  _lookCam ? _animNeck->StartNeckToMainCamera() : _animNeck->StopNeck();
  _lookingCam = _lookCam;
}

int AnimalViewer::ColorCount() const { return ANIMAL_SET[_animalIndex].colorCnt; }

// Steps beyond either end of the table are ignored, not wrapped. The colour starts over, since
// breeds differ in how many they have.
void AnimalViewer::SelectAnimal(int move) {
  const int row = _animalIndex + move;
  if (row < 0 || row >= std::ssize(ANIMAL_SET)) return;
  _animalIndex = row;
  // A breed without colours gets -1, which makes SelectColor do nothing and the menu read 0/0.
  _color = ColorCount() > 0 ? 0 : -1;
  LoadAnimal();
}

void AnimalViewer::SelectColor(int move) {
  if (_color < 0) return;
  const int color = _color + move;
  if (color < 0 || color >= ColorCount()) return;
  _color = color;
  LoadAnimal();
}

// Position -1 is a valid choice and takes the item off, so five ids allow -1 to 4. The index is
// stored even when no pet is there, and is applied to the next one.
void AnimalViewer::SelectAccesory(int move, AccesoryPosition pos, int& index, const std::vector<int32_t>& ids) {
  const int next = index + move;
  // ssize is signed; compared with an unsigned size, -1 would turn into a huge number and be
  // refused.
  if (next < -1 || next >= std::ssize(ids)) return;
  index = next;
  LoadAccessories(pos, next == -1 ? -1 : ids[next]);
}

void AnimalViewer::SelectSlot(int slot, int move) {
  SelectAccesory(move, kSlotPositions[slot], _slots[slot], _slotIds[slot]);
}

void AnimalViewer::SelectDress(int move) { SelectSlot(0, move); }
void AnimalViewer::SelectSkirt(int move) { SelectSlot(1, move); }
void AnimalViewer::SelectHead(int move) { SelectSlot(2, move); }
void AnimalViewer::SelectNeck(int move) { SelectSlot(3, move); }
void AnimalViewer::SelectGlasses(int move) { SelectSlot(4, move); }
void AnimalViewer::SelectBody(int move) { SelectSlot(5, move); }

// Only picks the number, from 1 to ROOM_CNT. The room itself loads on Enter, so stepping past
// rooms loads none of them.
void AnimalViewer::SelectRoom(int move) {
  const int room = _room + move;
  if (room >= 1 && room <= ROOM_CNT) _room = room;
}

// The tie holds references, so assigning `index` below changes the member of the chosen surface.
void AnimalViewer::SelectPattern(int move, RoomChangeUtil::Target target) {
  auto [ids, index] = target == RoomChangeUtil::Target::Carpet      ? std::tie(_carpetIds, _carpet)
                      : target == RoomChangeUtil::Target::WallPaper ? std::tie(_wallIds, _wall)
                                                                    : std::tie(_floorIds, _floor);
  // The lists exist only after a room has loaded; until then there is nothing to step through.
  if (!ids) return;
  const int next = index + move;
  if (next < 0 || next >= std::ssize(*ids)) return;
  index = next;
  if (_roomChangeUtil) _roomChangeUtil->ChangePattern(target, (*ids)[next]);
}

void AnimalViewer::MoveMenu(int move) {
  const int line = _menuIndex + move;
  if (line >= 0 && line < static_cast<int>(Menu::Count)) _menuIndex = line;
}

void AnimalViewer::MoveMenuPart(int move) {
  switch (static_cast<Menu>(_menuIndex)) {
    case Menu::Animal:
      return SelectAnimal(move);
    case Menu::Color:
      return SelectColor(move);
    case Menu::Dress:
      return SelectDress(move);
    case Menu::Skirt:
      return SelectSkirt(move);
    case Menu::Head:
      return SelectHead(move);
    case Menu::Neck:
      return SelectNeck(move);
    case Menu::Glasses:
      return SelectGlasses(move);
    case Menu::Body:
      return SelectBody(move);
    case Menu::Room:
      return SelectRoom(move);
    case Menu::Carpet:
      return SelectCarpet(move);
    case Menu::Wall:
      return SelectWall(move);
    case Menu::Floor:
      return SelectFloor(move);
    case Menu::Count:
      return;
  }
}

// Enter has a meaning on the Room line alone; the other lines act as soon as their value changes.
void AnimalViewer::EnterMenuPart() {
  if (static_cast<Menu>(_menuIndex) == Menu::Room) LoadRoom();
}

// The old pet stays on stage until the new one's data has arrived, and only then gives up its
// place. The new pet takes over its position, or the origin if there was none.
void AnimalViewer::LoadAnimal() {
  const AnimalSet set = ANIMAL_SET[_animalIndex];
  _animalLoader->LoadAnimalsAsync({{set.animal, set.typeInAnimal, _color}}, Bind([this] {
                                    engine::Vec3 position(0);
                                    if (_animal) {
                                      position = _animal->Position();
                                      engine::Destroy(*_animal);
                                    }
                                    _animal = _animalLoader->Instantiate(0);
                                    // After a failed load the stage is empty; the slot choices are
                                    // kept, and LoadAccessories does nothing without a pet.
                                    if (!_animal) return;
                                    _animal->KeepAcrossScenes();
                                    _animal->SetPosition(position);
                                    // The new pet's neck takes up the look that the switch asks for.
                                    if (const auto animation = _animal->Get<AnimalAnimationCommon>()) {
                                      animation->AnimationAttachment<AnimalAnimationNeckAttachment>();
                                      _animNeck = animation->GetAttachment<AnimalAnimationNeckAttachment>();
                                      // Forced because the remembered look state belongs to the
                                      // previous pet's neck.
                                      UpdateLookCamera(/*force=*/true);
                                    }
                                    StartRoutine(ApplySlotsRoutine());
                                  }));
}

// The slots are read after the wait, so a choice made during that frame is the one applied.
engine::Routine AnimalViewer::ApplySlotsRoutine() {
  co_await engine::NextFrame();
  ApplySlots();
}

// Steps of 0 leave the indices alone but send each slot's choice to the pet again, including -1
// for empty slots.
void AnimalViewer::ApplySlots() {
  SelectDress(0);
  SelectSkirt(0);
  SelectHead(0);
  SelectNeck(0);
  SelectGlasses(0);
  SelectBody(0);
}

void AnimalViewer::LoadAccessories(AccesoryPosition pos, int id) {
  // Created on first use and not in OnCreate, because the shader arrives only later.
  if (!_dressLoader) _dressLoader.emplace(_cs, /*validCounter=*/false);
  const auto body = _animal ? _animal->Get<AnimalController>() : nullptr;
  if (!body) return;
  const AnimalSet set = ANIMAL_SET[_animalIndex];
  // A negative id attaches null to the slot, which clears it without any loading.
  if (id < 0) return body->AttachAccesory(pos, nullptr, /*skinned=*/false, /*isTmp=*/true, _cs);
  _dressLoader->LoadClothData(body, set.animal, set.typeInAnimal, pos, id, /*isTmp=*/true);
}

// Saves the camera's place before the scene changes; SceneLoaded puts it back, so the view stays
// the same from room to room.
void AnimalViewer::LoadRoom() {
  if (_room == _crntRoom) return;
  if (const auto camera = engine::Camera::Main()) {
    _camPos = camera->GetNode().Position();
    _camRot = camera->GetNode().Rotation();
  }
  DebugLogManager::startLoadSceneLog(engine::Format("room0{0}D", _room));
  // Marked as current before the load has finished, so pressing Enter again for the same room does
  // not start a second load.
  _crntRoom = _room;
  StartRoutine(LoadRoomRoutine(RoomSceneName(_room)));
}

// The name is taken by value because the routine suspends, and the caller's temporary string is
// gone by the time it resumes.
engine::Routine AnimalViewer::LoadRoomRoutine(std::string scene) {
  // A room of a theme that the player has never chosen comes with that theme's download.
  const Report fetched;
  // The theme number is built from the room: room 3 asks for 31.
  AssetBundleDLController::CheckStartAssetBundleDownloadUI(AssetBundleDownloadTiming::HomeThemeChange,
                                                           {{"HomeTheme", _crntRoom * 10 + 1}}, fetched.Sender());
  co_await fetched;
  // The old bundle's name travels with the callback and is unloaded only once the new scene is
  // there. For the first room it is empty and nothing is unloaded.
  const std::string previous = std::exchange(_roomBundle, {});
  AssetBundleLoader::LoadSceneAsync(scene, Bind([this, previous](std::string bundle) {
                                      if (!previous.empty()) AssetBundleLoader::UnloadSceneBundle(previous);
                                      _roomBundle = std::move(bundle);
                                      SceneLoaded();
                                    }));
}

void AnimalViewer::SceneLoaded() {
  if (const auto camera = engine::Camera::Main()) {
    camera->GetNode().SetPosition(_camPos);
    camera->GetNode().SetRotation(_camRot);
    camera->fieldOfView = kFieldOfView;
    camera->nearClip = 0.01f;
  }
  // Replaces the last room's lists with empty ones before filling them, so no pattern of another
  // room remains.
  _carpetIds.emplace();
  _wallIds.emplace();
  _floorIds.emplace();
  for (const int32_t id : Master::RoomPattern::GetIds()) {
    const auto pattern = Master::RoomPattern::GetParam(id);
    if (!pattern || pattern->roomId != _room) continue;
    if (pattern->type == RoomPatternType::Carpet) _carpetIds->push_back(id);
    if (pattern->type == RoomPatternType::Wallpaper) _wallIds->push_back(id);
    if (pattern->type == RoomPatternType::Floor) _floorIds->push_back(id);
  }
  // Made anew for each room, before the SelectPattern calls below, which send patterns only when
  // it exists.
  _roomChangeUtil.emplace();
  // Keeps the index if the new room has enough patterns, else takes the last: index 5 with three
  // patterns becomes 2, with none -1. The cast matters, since an unsigned 0 minus 1 would wrap
  // around.
  _carpet = std::min(_carpet, static_cast<int>(_carpetIds->size()) - 1);
  _wall = std::min(_wall, static_cast<int>(_wallIds->size()) - 1);
  _floor = std::min(_floor, static_cast<int>(_floorIds->size()) - 1);
  SelectPattern(0, RoomChangeUtil::Target::Carpet);
  SelectPattern(0, RoomChangeUtil::Target::WallPaper);
  SelectPattern(0, RoomChangeUtil::Target::Floor);
}

// A left drag turns the camera or, failing that, a right drag shifts it. The keys and the wheel
// move it in either case.
void AnimalViewer::MoveCamera() {
  const auto camera = engine::Camera::Main();
  if (!camera) return;
  engine::Node& node = camera->GetNode();
  const float dt = engine::Time::Delta();
  // The left button is the first finger, which tells its own movement; the right one is no finger, and the pointer
  // shows where the mouse went.
  const engine::Vec2 pointer = Input::PointerPosition();
  // Updated every frame, even with no button down, so a right drag starts from the last frame's
  // position and the camera does not jump.
  const engine::Vec2 pointerMoved = pointer - std::exchange(_pointer, pointer);
  const auto touches = Input::Touches();
  if (!touches.empty() && touches.front().IsDown() && !touches.front().fromWheel) {
    const engine::Vec2 moved = touches.front().delta * kMouseAxisPerUnit;
    // A drag of 20 screen units counts as 2 on the axis scale.
    engine::Vec3 angles = engine::EulerAngles(node.Rotation());
    angles.x -= _turnVal * moved.y * dt;
    angles.y += _turnVal * moved.x * dt;
    node.SetRotation(engine::Euler(angles));
  } else if (Input::KeyHeld(Key::MouseRight)) {
    const engine::Vec2 moved = pointerMoved * kMouseAxisPerUnit;
    // Both signs are negative: the camera goes against the mouse, so the scene seems to be pulled
    // along with it.
    node.SetPosition(node.Position() + node.Up() * (-moved.y * _mouseMoveVal * dt) +
                     node.Right() * (-moved.x * _mouseMoveVal * dt));
  }
  // With both keys of a pair held, A wins over D, and S over W below.
  const float sideways = Input::KeyHeld(Key::A) ? -1.f : Input::KeyHeld(Key::D) ? 1.f : 0.f;
  const float forward = Input::KeyHeld(Key::S) ? -1.f : Input::KeyHeld(Key::W) ? 1.f : 0.f;
  // Movement follows the camera's own axes, so W also climbs when the camera looks upward.
  node.SetPosition(node.Position() + node.Right() * (sideways * _moveVal * dt) +
                   node.Forward() * (forward * _moveVal * dt) +
                   node.Forward() * (Input::Wheel() * _scrollMoveVal * dt));
}

std::string AnimalViewer::MenuText() const {
  const AnimalSet& set = ANIMAL_SET[_animalIndex];
  std::string text;
  for (int line = 0; line < static_cast<int>(Menu::Count); ++line) {
    std::string value;
    switch (static_cast<Menu>(line)) {
      case Menu::Animal:
        value = BreedName(set);
        break;
      case Menu::Color:
        value = engine::Format("{0}/{1}", _color + 1, ColorCount());
        break;
      case Menu::Room:
        // The hint appears while the number chosen differs from the room last asked for.
        value = engine::Format("{0}/{1}{2}", _room, ROOM_CNT,
                               _room != _crntRoom ? " Press Enter Key or Press A Button" : "");
        break;
      case Menu::Carpet:
        value = CountString(_carpet, _carpetIds);
        break;
      case Menu::Wall:
        value = CountString(_wall, _wallIds);
        break;
      case Menu::Floor:
        value = CountString(_floor, _floorIds);
        break;
      // Takes the six slot lines. A new line of any other kind needs its own case, or it would
      // index past the slot arrays here.
      default:
        value = IdCountString(_slots[line - kFirstSlotLine], _slotIds[line - kFirstSlotLine]);
    }
    text += (line == _menuIndex ? "> " : "  ") + std::string(kMenuNames[line]) + ": " + value + "\n";
  }
  return text + "\nPrintLog Dog Parameter [Press Space Key or Press X Button]";
}

// The timers are lowered before the keys are asked, and the text is written last, so it shows this
// frame's changes.
void AnimalViewer::Update() {
  // Set again each frame, so a different scale set elsewhere lasts only until the next update.
  engine::Time::SetScale(_gameSpeed);
  UpdateLookCamera(/*force=*/false);
  _repeats.CountDown(engine::Time::Delta());
  // Beside each key, the pad's button for it: the cross's up, down, left and right.
  if (_repeats.GetRepeat(Key::Up, 11, Input::KeyHeld(Key::Up))) MoveMenu(-1);
  if (_repeats.GetRepeat(Key::Down, 12, Input::KeyHeld(Key::Down))) MoveMenu(1);
  if (_repeats.GetRepeat(Key::Left, 13, Input::KeyHeld(Key::Left))) MoveMenuPart(-1);
  if (_repeats.GetRepeat(Key::Right, 14, Input::KeyHeld(Key::Right))) MoveMenuPart(1);
  if (Input::KeyDown(Key::Enter)) EnterMenuPart();
  MoveCamera();
  // Hiding blanks the text only; the keys go on changing the selection.
  _menuText->SetText(_hideMenu ? "" : MenuText());
}

}  // namespace game::devtools
