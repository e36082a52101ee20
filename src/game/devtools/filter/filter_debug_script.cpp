/*
 * Runs a workbench scene in which one pet is viewed in a chosen room or over a floor picture, with
 * controls for camera, breed, clothes and effects. OnCreate builds the panel, Start fetches the
 * content, and OnContentReady then sets off the backdrops, the first room, the pets, the clothes
 * shader and the camera loop. Most buttons change a cursor or value and call ShowTexts, while
 * "Load", "Change" and "Wear" apply what the cursors name. lockButton keeps room loads and pet
 * changes apart, lockDress closes the clothes until their shader arrives, and isUpdateCamera holds
 * the following camera still during loads. The pet can be replaced at run time, so methods look it
 * up through Pet() when they need it.
 */
#include "game/devtools/filter/filter_debug_script.h"
#include "game/save/user/user_data.h"

#include <set>

#include "engine/animation/animator.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/scene/scenes.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/content/bundles/multi_loader.h"
#include "game/content/download/download_controller.h"
#include "game/content/master/master.h"
#include "game/devtools/filter/cursors.h"
#include "game/devtools/filter/effect_filter_script.h"
#include "game/devtools/filter/filter_debug_action_script.h"
#include "game/devtools/filter/post_processing_control.h"
#include "game/devtools/kit/room_pets.h"
#include "game/devtools/kit/stepped_coats.h"
#include "game/devtools/widgets/ar_back_script.h"
#include "game/devtools/widgets/camera_screen_shot.h"
#include "game/devtools/widgets/system_control_panel.h"
#include "game/foundation/flow/report.h"
#include "game/pet/body/animal_controller.h"
#include "game/pet/body/animal_loader.h"
#include "game/save/pet/animal_data_accessor.h"

namespace game::devtools {
namespace {

using engine::Vec3;

// Indexed by the same slot number that is cast to AccesoryPosition and that indexes dressID and
// _dressTexts, so the order must match the enum.
constexpr const char* kSlotNames[] = {"Back", "Neck", "Glass", "Head", "Skirt", "Dress"};
/// The pictures of the floors of each style's first room.
constexpr char kBackdropBundle[] = "devtools_backdrops";

// StepDress uses the number of these ids as the length of the slot's cycle. A slot without its own
// case falls to the Dress table, here and in SlotItemName.
std::vector<int32_t> SlotIds(int slot) {
  switch (static_cast<AccesoryPosition>(slot)) {
    case AccesoryPosition::Back:
      return Master::BodyAccesory::GetIds();
    case AccesoryPosition::Neck:
      return Master::NeckAccesory::GetIds();
    case AccesoryPosition::Glass:
      return Master::GlassAccesory::GetIds();
    case AccesoryPosition::Head:
      return Master::HeadAccesory::GetIds();
    case AccesoryPosition::Skirt:
      return Master::Skirt::GetIds();
    default:
      return Master::Dress::GetIds();
  }
}

/// "name_colour" of the record with that id, or nothing when the table has none.
std::string SlotItemName(int slot, int id) {
  // Generic because the tables' records may differ in type; it needs just a name and a color. A
  // record "hat" of color 2 gives "hat_2", and a null record gives an empty string, which
  // ShowTexts and PutOnDress take as "no such item".
  const auto name = [](const auto& param) { return param ? param->name + "_" + std::to_string(param->color) : ""; };
  switch (static_cast<AccesoryPosition>(slot)) {
    case AccesoryPosition::Back:
      return name(Master::BodyAccesory::GetParam(id));
    case AccesoryPosition::Neck:
      return name(Master::NeckAccesory::GetParam(id));
    case AccesoryPosition::Glass:
      return name(Master::GlassAccesory::GetParam(id));
    case AccesoryPosition::Head:
      return name(Master::HeadAccesory::GetParam(id));
    case AccesoryPosition::Skirt:
      return name(Master::Skirt::GetParam(id));
    default:
      return name(Master::Dress::GetParam(id));
  }
}

}  // namespace

ENGINE_COMPONENT(FilterDebugScript);

// Meant for the named rooms: substr(4) throws on a name shorter than four characters.
// toLoadNewRoom calls it for indexes above 0.
std::string FilterDebugScript::SceneOf(int room) {
  const std::string name = roomList[room];
  return "room" + name.substr(4) + "_noon";
}

// A breed outside the table counts as having one coat, so ColorCount - 1 is still a valid coat
// cursor. Breed 2 has 37 coats, cursors 0 to 36.
int FilterDebugScript::ColorCount(int dogType) {
  return dogType >= 0 && dogType < std::ssize(animalColorList) ? animalColorList[dogType] : 1;
}

// With angle and raw at 0 the camera stands straight ahead of the pet. The turn is applied to a
// direction that already includes the pet's rotation, and since turning keeps its length, the
// distance stays equal to range.
Vec3 FilterDebugScript::AnimalCameraPosition(Vec3 pet, engine::Quat petRotation, float angle, float raw, float range) {
  const Vec3 direction = engine::Euler(-angle, raw, 0) * (petRotation * engine::kForward);
  return pet + direction * range;
}

void FilterDebugScript::Declare(engine::Fields& fields) {
  fields.Required("spawnPoint", _spawnPoint);
  fields.Required("camera", _camera);
  fields.Required("lighting", _lighting);
  fields.Required("backdrop", _backdrop);
  fields("cameraHigh", CameraHigh);
  fields("cameraAngle", CameraAngle);
  fields("cameraRaw", CameraRaw);
  fields("cameraRange", CameraRange);
}

void FilterDebugScript::OnCreate() {
  _filter = GetNode().Add<EffectFilterScript>();
  // Building the panel ends in ShowTexts, which reads _backdrop, so the required references must
  // be bound before this runs.
  BuildPanel();
}

void FilterDebugScript::Start() {
  DevScene::Start();
  FetchDevelopmentContent(Bind(&FilterDebugScript::OnContentReady));
}

// The first LoadRoomRoutine gets past its "already shown" test because nowRoom starts at -1 while
// roomCursor is 0; it brings up the floor. The camera loop can start before a pet exists, since it
// skips frames without one.
void FilterDebugScript::OnContentReady() {
  LoadBackdrops();
  StartRoutine(LoadRoomRoutine());
  SetUpPets();
  DressChanger::LoadBlendShader(Bind(&FilterDebugScript::OnDressReady));
  StartRoutine(CameraRoutine());
}

// A pet made by ChangeAnimal is kept across scenes and outlives this one, so the temporary clothes
// are taken off it here. That needs the shader, so it is skipped when the shader hasn't arrived.
// The room's bundle is released last, if one is loaded.
void FilterDebugScript::OnDestroy() {
  DevScene::OnDestroy();
  if (_dressLoader) _dressLoader->Terminate();
  if (const auto pet = Pet(); pet && _blendShader) {
    if (const auto body = pet->Get<AnimalController>()) body->ClearTmpObject({_blendShader});
  }
  if (!_roomBundle.empty()) AssetBundleLoader::UnloadSceneBundle(_roomBundle);
}

void FilterDebugScript::LoadBackdrops() {
  MultiLoader batch;
  auto pictures = std::make_shared<std::vector<std::shared_ptr<engine::Texture>>>();
  for (const std::string_view room : roomList) {
    // One floor picture for each style: Room01A, Room02A, Room03A and Room04A pass, giving names
    // such as "ARBack_room01A".
    if (!room.ends_with('A')) continue;
    const std::string name = "ARBack_room" + std::string(room.substr(4));
    // The slot is reserved before the load starts, so the pictures keep the order of roomList
    // whichever arrives first. The vector is shared because the callbacks outlast this method.
    const auto at = pictures->size();
    pictures->emplace_back();
    batch.Load<engine::Texture>(kBackdropBundle, name,
                                engine::Unowned([pictures, at](std::shared_ptr<engine::Texture> picture) {
                                  (*pictures)[at] = std::move(picture);
                                }));
  }
  batch.OnLoaded(Bind([this, pictures] {
    // Slots that got no picture are dropped, so backImage has no null entries for ShowTexts to
    // read a name from.
    std::erase(*pictures, nullptr);
    _backdrop->backImage = std::move(*pictures);
    // A room may have been loaded while the pictures were on their way, so the current nowRoom
    // decides.
    _backdrop->SetShown(nowRoom == 0);
    ShowTexts();
  }));
  batch.Start();
}

// Null when the list is shorter than roomIndex or its entry is empty. Callers must test the
// result, also after any wait.
engine::Ref<engine::Node> FilterDebugScript::Pet() const {
  const auto& pets = AnimalUtils::_inRoomAnimals;
  return roomIndex < std::ssize(pets) ? pets[roomIndex] : nullptr;
}

// The number is padded to three digits, so 7 gives "filter_007.png".
std::string FilterDebugScript::ScreenshotPath(int number) {
  return engine::Format("{0}/{1}/filter_{2:d3}.png", engine::Folders::Data, directoryPath, number);
}

// The capture component is added to the camera on the first press and reused afterwards. The
// number is taken when the picture arrives, so a picture that can't be written uses one up as
// well.
void FilterDebugScript::TakeScreenshot() {
  if (!_camera) return;
  auto capture = _camera->GetNode().Get<CameraScreenShot>();
  if (!capture) capture = _camera->GetNode().Add<CameraScreenShot>();
  capture->toScreenshot(Bind([this](std::shared_ptr<engine::Texture> picture) {
    const std::string path = ScreenshotPath(++_shots);
    // The result is ignored because a folder that could not be made shows up as a failed write
    // just below.
    std::ignore = engine::files::CreateFolder(engine::Folders::Data + "/" + directoryPath);
    if (const auto written = engine::files::Write(path, engine::EncodePng(picture->Edit())); !written) {
      engine::LogError("The screenshot could not be written: {0}", written.Message());
      return _shotText->SetText("Not written");
    }
    _shotText->SetText(engine::Format("filter_{0:d3}.png", _shots));
  }));
}

// The calls run in the order in which the rows appear. ShowTexts must stay last: it writes to
// labels that the Build methods before it create.
void FilterDebugScript::BuildPanel() {
  DevPanel& panel = RoomPanel("Filters and effects");
  _pauseText = panel.Button("〓", Bind(&FilterDebugScript::TogglePause), 120).GetNode().GetInChildren<engine::Text>();
  panel.Button("Screenshot", Bind(&FilterDebugScript::TakeScreenshot), 220);
  _shotText = &panel.Label("");
  panel.NextRow();
  BuildRoomRow(panel);
  BuildCameraRows(panel);
  BuildPetRows(panel);
  BuildDressRows(panel);
  // Building the action row also sets changeAnimalLayer, which ChangeAnimal and PutOnDress run
  // later.
  GetNode().Add<FilterDebugActionScript>().Build(panel, *this);
  BuildEffectRows(panel);
  GetNode().Add<SystemControlPanel>().Build(panel);
  ShowTexts();
}

// "Room-" and "Room+" move the cursor alone; the scene changes when "Load" starts LoadRoomRoutine.
void FilterDebugScript::BuildRoomRow(DevPanel& panel) {
  _roomChangeUI.roomText = &panel.Label("", 360);
  panel.Button("Room-", Bind([this] {
                 roomCursor = WrapCursor(roomCursor, -1, kRooms);
                 ShowTexts();
               }),
               130);
  panel.Button("Room+", Bind([this] {
                 roomCursor = WrapCursor(roomCursor, 1, kRooms);
                 ShowTexts();
               }),
               130);
  panel.Button("Load", Bind([this] { StartRoutine(LoadRoomRoutine()); }), 120);
  _roomChangeUI.backGroundButton = &panel.Button("Floor", Bind([this] {
                                                   _backdrop->changeBackGround();
                                                   ShowTexts();
                                                 }),
                                                 160);
  panel.NextRow();
}

void FilterDebugScript::BuildCameraRows(DevPanel& panel) {
  _cameraUI.modeText = &panel.Label("", 560);
  panel.Button("Camera mode", Bind([this] {
                 nowCameraMode = nowCameraMode == cameraMode::free ? cameraMode::animal : cameraMode::free;
                 ShowTexts();
               }),
               300);
  panel.Button("Keys", Bind(&FilterDebugScript::changeCameraButtonDisable), 172);
  panel.NextRow();
  // The pet camera's two rows of buttons and the free camera's lie in the same place; only those of the mode show.
  _cameraUI.animalGroup = &panel.BeginGroup("Pet camera");
  constexpr const char* kValues[] = {"Height", "Pitch", "Yaw", "Distance"};
  for (int which = 0; which < 4; ++which) {
    // Pitch and yaw change by 0.1 * 5 = 0.5 and use Hold buttons; height and distance change by
    // 0.1 with plain buttons. The number in which must follow the order of values in
    // addAnimalCamera.
    const float step = which == 1 || which == 2 ? addValueAnimal * 5 : addValueAnimal;
    const bool held = which == 1 || which == 2;
    panel.Label(kValues[which], 160);
    if (held) {
      panel.Hold("-", Bind([this, step, which] { addAnimalCamera(-step, which); }), 80);
      panel.Hold("+", Bind([this, step, which] { addAnimalCamera(step, which); }), 80);
    } else {
      panel.Button("-", Bind([this, step, which] { addAnimalCamera(-step, which); }), 80);
      panel.Button("+", Bind([this, step, which] { addAnimalCamera(step, which); }), 80);
    }
    // Ends the row after Pitch and again after Distance, which makes the two rows that the gap
    // below counts on.
    if (which % 2 == 1) panel.NextRow();
  }
  panel.EndGroup();
  // Goes back up by two rows so that the second group starts where the first did. A row added to
  // either group has to be matched in the other and in this factor.
  panel.Gap(-2 * (DevPanel::kRowHeight + DevPanel::kGap));
  _cameraUI.freeGroup = &panel.BeginGroup("Free camera");
  constexpr const char* kAxes[] = {"X", "Y", "Z"};
  for (const bool rotate : {false, true}) {
    panel.Label(rotate ? "Free turn" : "Free move", 200);
    for (int axis = 0; axis < 3; ++axis) {
      panel.Hold(std::string(kAxes[axis]) + "-", Bind([this, axis, rotate] { FreeMove(axis, -1, rotate); }), 130);
      panel.Hold(std::string(kAxes[axis]) + "+", Bind([this, axis, rotate] { FreeMove(axis, 1, rotate); }), 130);
    }
    panel.NextRow();
  }
  panel.EndGroup();
}

// The breed buttons also pull the coat back into the new breed's range: going from breed 1 at coat
// 48 to breed 2, which has 37 coats, gives min(48, 36) = 36. The pet itself stays as it is until
// "Change".
void FilterDebugScript::BuildPetRows(DevPanel& panel) {
  _animalChangeUI.animalText = &panel.Label("", 440);
  panel.Button("Breed-", Bind([this] {
                 animalTypeCursor = WrapCursor(animalTypeCursor, -1, animalTypeMax);
                 animalColorCursor = std::min(animalColorCursor, ColorCount(animalTypeCursor) - 1);
                 engine::LogInfo("00_{0}", -1);
                 ShowTexts();
               }),
               150);
  panel.Button("Breed+", Bind([this] {
                 animalTypeCursor = WrapCursor(animalTypeCursor, 1, animalTypeMax);
                 animalColorCursor = std::min(animalColorCursor, ColorCount(animalTypeCursor) - 1);
                 engine::LogInfo("00_{0}", 1);
                 ShowTexts();
               }),
               150);
  panel.NextRow();
  for (const int step : {-1, 1}) {
    panel.Button(step < 0 ? "Coat-" : "Coat+", Bind([this, step] {
                   animalColorCursor = WrapCursor(animalColorCursor, step, ColorCount(animalTypeCursor));
                   engine::LogInfo("01_{0}", step);
                   ShowTexts();
                 }),
                 150);
  }
  panel.Button("Change", Bind(&FilterDebugScript::ChangeAnimal), 160);
  panel.NextRow();
}

void FilterDebugScript::BuildDressRows(DevPanel& panel) {
  _stepText = &panel.Label("", 300);
  panel.Button("Step-", Bind([this] {
                 addValue = ClampStep(addValue - 1);
                 ShowTexts();
               }),
               150);
  panel.Button("Step+", Bind([this] {
                 addValue = ClampStep(addValue + 1);
                 ShowTexts();
               }),
               150);
  panel.Button("Take off", Bind([this] {
                 // _blendShader is null until OnDressReady, which also lifts this lock.
                 if (lockDress) return;
                 if (const auto pet = Pet()) pet->Get<AnimalController>()->ClearTmpObject({_blendShader});
               }),
               200);
  panel.NextRow();
  for (int slot = 0; slot < 6; ++slot) {
    panel.Label(kSlotNames[slot], 120);
    _dressTexts[slot] = &panel.Label("", 520);
    panel.Button("-", Bind([this, slot] { StepDress(slot, -1); }), 80);
    panel.Button("+", Bind([this, slot] { StepDress(slot, 1); }), 80);
    panel.Button("Wear", Bind([this, slot] { PutOnDress(slot); }), 200);
    panel.NextRow();
  }
}

void FilterDebugScript::BuildEffectRows(DevPanel& panel) {
  _filterText = &panel.Label("", 600);
  panel.Button("Depth", Bind([this] { _filter->changeFilter(EffectFilterScript::FilterType::depth); }), 200);
  panel.Button("None", Bind([this] { _filter->changeFilter(EffectFilterScript::FilterType::none); }), 200);
  panel.NextRow();
  // The effects' switches, through the same operations that a tuning panel looks up by name.
  for (const auto& [field, caption] :
       {std::pair{"bloom", "Bloom"}, std::pair{"colorGrading", "Grading"}, std::pair{"autoExprosure", "Exposure"},
        std::pair{"ambientOcculusion", "Occlusion"}}) {
    // A press reads the current settings anew, flips one switch in a copy and passes both to the
    // handler, so that it can compare them. The result of Find is used without a test, so
    // "OnChanged_" plus the field has to be a name it knows.
    panel.Button(caption, Bind([field] {
                   PostProcessingControlParam old;
                   old.Init();
                   PostProcessingControlParam now = old;
                   // Must keep the same order as fields below, since the loop pairs them by index.
                   bool* switches[] = {&now.bloom, &now.colorGrading, &now.autoExprosure, &now.ambientOcculusion};
                   const std::string_view fields[] = {"bloom", "colorGrading", "autoExprosure", "ambientOcculusion"};
                   for (int i = 0; i < 4; ++i) {
                     if (fields[i] == field) *switches[i] = !*switches[i];
                   }
                   (*PostProcessingControl::Find(std::string("OnChanged_") + field))(old, now);
                 }),
                 200);
  }
  panel.NextRow();
  _effectsText = &panel.Block(3);
  panel.NextRow();
}

void FilterDebugScript::changeCameraButtonDisable() {
  isCameraUIAble = !isCameraUIAble;
  ShowTexts();
}

// Rewrites the labels and the visibility of the controls from the current state, so handlers
// change their fields first and call this last. It needs the whole panel to exist.
void FilterDebugScript::ShowTexts() {
  const auto& floors = _backdrop->backImage;
  const int floor = _backdrop->backCursor;
  // The bounds test covers the time before LoadBackdrops delivers, when the list is empty.
  // std::size counts the terminating zero, so 8 - 1 = 7 characters are cut and "ARBack_room01A"
  // reads "floor room01A".
  const std::string picture =
      floor < std::ssize(floors) ? "floor " + floors[floor]->Name().substr(std::size("ARBack_") - 1) : "floor";
  const std::string loaded = nowRoom < 0 ? "-" : nowRoom == 0 ? picture : roomList[nowRoom];
  const std::string chosen = roomCursor == 0 ? "floor" : roomList[roomCursor];
  _roomChangeUI.backGroundButton->GetNode().SetActive(nowRoom == 0);
  _roomChangeUI.roomText->SetText(engine::Format("Room {0}  next {1}", loaded, chosen));
  _cameraUI.modeText->SetText(engine::Format("{0}  h {1} p {2} y {3} d {4}",
                                             nowCameraMode == cameraMode::free ? "free" : "animal", CameraHigh,
                                             CameraAngle, CameraRaw, CameraRange));
  _animalChangeUI.animalText->SetText(engine::Format("{0}  coat {1}/{2}",
                                                     engine::EnumName(static_cast<DogType>(animalTypeCursor)),
                                                     animalColorCursor, ColorCount(animalTypeCursor)));
  // The groups lie on top of each other, so the mode lets at most one of them be active.
  _cameraUI.animalGroup->SetActive(isCameraUIAble && nowCameraMode == cameraMode::animal);
  _cameraUI.freeGroup->SetActive(isCameraUIAble && nowCameraMode == cameraMode::free);
  _stepText->SetText(engine::Format("Clothes step {0}", addValue));
  for (int slot = 0; slot < 6; ++slot) {
    const std::string name = lockDress ? "..." : SlotItemName(slot, dressID[slot]);
    _dressTexts[slot]->SetText(engine::Format("{0}  {1}", dressID[slot], name.empty() ? "(none)" : name));
  }
  ShowFilter();
  _pauseText->SetText(isPause ? "▼" : "〓");
}

// Without a volume, or with a profile that has no depth of field, the pointer is null and the text
// says that there is no filter.
void FilterDebugScript::ShowFilter() {
  const auto volume = PostProcessingVolume::First();
  const auto* depth = volume && volume->profile.depthOfField ? &*volume->profile.depthOfField : nullptr;
  _filterText->SetText(
      depth ? engine::Format("Depth {0:f2} m f/{1:f1}, not drawn", depth->focusDistance.value, depth->aperture.value)
            : "No filter (none is drawn)");
}

void FilterDebugScript::Update() {
  ShowFilter();  // The filter changes behind its fade.
  // The settings are read back every frame instead of being remembered from the buttons, so the
  // text follows changes made elsewhere too.
  PostProcessingControlParam effects;
  effects.Init();
  _effectsText->SetText(engine::Format("Bloom {0}  grading {1}  exposure {2}  occlusion {3}\n{4}",
                                       effects.bloom ? "on" : "off", effects.colorGrading ? "on" : "off",
                                       effects.autoExprosure ? "on" : "off", effects.ambientOcculusion ? "on" : "off",
                                       PostProcessingControl::DrawnNote()));
  _effectsText->wrap = true;
}

void FilterDebugScript::PlaceAtSpawn(engine::Node& pet) const {
  pet.SetPosition(_spawnPoint->Position());
  pet.SetRotation(_spawnPoint->Rotation());
}

// The cursors start from the saved record, so the panel opens on the pet's own breed and coat. A
// breed outside 0 to 5 is clamped and a negative coat becomes 0. Without a record they stay as
// they are.
void FilterDebugScript::SetUpPets() {
  WithRoomPets(Bind([this](Pets pets) {
    for (const auto& pet : pets) {
      if (!pet) continue;
      pet->Get<AnimalController>()->RemoveBasicCollar();
      PlaceAtSpawn(*pet);
    }
    if (const auto record = UserData::GetInRoomAnimalData(roomIndex)) {
      animalTypeCursor = std::clamp(record->data.typeInAnimal, 0, animalTypeMax - 1);
      animalColorCursor = std::max(record->data.color, 0);
    }
    isUpdateCamera = true;
    ShowTexts();
  }));
}

// A press does nothing while a room or pet is loading, or when the chosen room is already shown.
// The old room is let go before the new one is requested, and the lock is held across the waits.
engine::Routine FilterDebugScript::LoadRoomRoutine() {
  if (lockButton || roomCursor == nowRoom) co_return;
  lockButton = true;
  isUpdateCamera = false;
  // The list is emptied as it is taken, ready for toLoadNewRoom to fill with the next room's
  // roots.
  for (const auto& root : std::exchange(_roomRoots, {})) {
    if (root) engine::Destroy(*root);
  }
  // Clearing the name in the same step keeps OnDestroy from unloading this bundle a second time.
  if (!_roomBundle.empty()) AssetBundleLoader::UnloadSceneBundle(std::exchange(_roomBundle, {}));
  co_await engine::NextFrame();
  co_await toLoadNewRoom(roomCursor);
  lockButton = false;
  isUpdateCamera = true;
  ShowTexts();
}

engine::Routine FilterDebugScript::toLoadNewRoom(int index) {
  // Set before the waits, so texts and backdrops updated during the load already follow the new
  // choice.
  nowRoom = index;
  if (nowRoom > 0) {
    // A room of a theme that the player has never chosen comes with that theme's download.
    const std::string name = roomList[nowRoom];
    // The theme is the room's digit times ten plus the letter's place: "Room02B" gives 2 * 10 + 2
    // = 22. One digit is read, at index 5, so room numbers must stay below 10.
    const int theme = (name[5] - '0') * 10 + (name[6] - 'A' + 1);
    const Report fetched, loaded;
    AssetBundleDLController::CheckStartAssetBundleDownloadUI(AssetBundleDownloadTiming::HomeThemeChange,
                                                             {{"HomeTheme", theme}}, fetched.Sender());
    co_await fetched;
    // The room's roots are found by comparing the scene before and after the load. ChangeAnimal is
    // shut out by lockButton meanwhile; a pet it added would be taken for part of the room and
    // destroyed with it.
    std::set<engine::Node*> before(engine::Scenes::Roots().begin(), engine::Scenes::Roots().end());
    AssetBundleLoader::LoadSceneAsync(SceneOf(nowRoom), Bind([this, loaded](std::string bundle) {
                                        _roomBundle = std::move(bundle);
                                        loaded.Send();
                                      }),
                                      /*additive=*/true);
    co_await loaded;
    for (engine::Node* root : engine::Scenes::Roots()) {
      if (before.contains(root)) continue;
      _roomRoots.emplace_back(root);
      // The room's own camera stands down for the workbench's.
      for (const auto& camera : root->GetAllInChildren<engine::Camera>()) camera->GetNode().SetActive(false);
    }
  }
  _lighting->SetActive(nowRoom == 0);
  _backdrop->SetShown(nowRoom == 0);
}

// which must be 0 to 3, for height, pitch, yaw and distance. The values are not limited here, and
// CameraRoutine picks them up on its next pass.
void FilterDebugScript::addAnimalCamera(float step, int which) {
  float* values[] = {&CameraHigh, &CameraAngle, &CameraRaw, &CameraRange};
  *values[which] += step;
  ShowTexts();
}

engine::Routine FilterDebugScript::CameraRoutine() {
  // The wait sits in the loop's step, so continue reaches it as well. With the wait in the body, a
  // skipped pass would spin without ever giving up the frame.
  for (;; co_await engine::NextFrame()) {
    const auto pet = Pet();
    if (!isUpdateCamera || nowCameraMode != cameraMode::animal || !_camera || !pet) continue;
    engine::Node& camera = _camera->GetNode();
    camera.SetPosition(AnimalCameraPosition(pet->Position(), pet->Rotation(), CameraAngle, CameraRaw, CameraRange));
    // The camera is aimed before it is raised, so the height shifts the view without tilting it.
    // At the default height the line of sight passes 0.45 above the pet's position.
    camera.LookAt(pet->Position());
    camera.SetPosition(camera.Position() + engine::kUp * CameraHigh);
  }
}

// Works in free mode alone, as CameraRoutine sets the camera's place in the other. axis must be 0
// to 2. A call turns by 0.02 * 10 = 0.2 degrees, or moves by 0.02 along the camera's own right, up
// or forward.
void FilterDebugScript::FreeMove(int axis, float sign, bool rotate) {
  if (nowCameraMode != cameraMode::free) return;
  engine::Node& camera = _camera->GetNode();
  if (rotate) {
    Vec3 angles = camera.LocalEulerAngles();
    angles[axis] += sign * addValueFree * 10;
    camera.SetLocalRotation(engine::Euler(angles));
    return;
  }
  const Vec3 directions[] = {camera.Right(), camera.Up(), camera.Forward()};
  camera.SetPosition(camera.Position() + directions[axis] * (sign * addValueFree));
}

void FilterDebugScript::ChangeAnimal() {
  if (lockButton) return;
  lockButton = true;
  isUpdateCamera = false;
  if (const auto old = Pet()) engine::Destroy(*old);
  // Shared so that the callback, which holds a copy, keeps the loader alive until the pet arrives.
  auto loader = std::make_shared<AnimalUtils::Loader>();
  loader->InstantiateAsync({Animal::Dog, animalTypeCursor, animalColorCursor},
                           Bind([this, loader](engine::Ref<engine::Node> pet) {
                             // The locks are released before the null test, so a failed load
                             // doesn't leave the buttons blocked.
                             lockButton = false;
                             isUpdateCamera = true;
                             if (!pet) return;
                             pet->KeepAcrossScenes();
                             auto& pets = AnimalUtils::_inRoomAnimals;
                             // WithRoomPets may not have filled the list this far; Pet() reads the
                             // same entry, so it has to exist.
                             if (std::ssize(pets) <= roomIndex) pets.resize(roomIndex + 1);
                             pets[roomIndex] = pet;
                             const auto body = pet->Get<AnimalController>();
                             body->SetEnabled(true);
                             body->RemoveBasicCollar();
                             PlaceAtSpawn(*pet);
                             // The record takes the new breed and coat, so code that reads it,
                             // such as PutOnDress, matches the pet on show.
                             if (const auto record = UserData::GetInRoomAnimalData(roomIndex)) {
                               record->data.typeInAnimal = animalTypeCursor;
                               record->data.color = animalColorCursor;
                             }
                             if (changeAnimalLayer) changeAnimalLayer();
                             // Pausing disabled the old pet's animator, not this one's, so the
                             // flag starts over.
                             isPause = false;
                             ShowTexts();
                           }));
}

// The lock is lifted after the shader and the loader are set, because the clothes buttons use both
// once it is open.
void FilterDebugScript::OnDressReady(std::shared_ptr<engine::Shader> shader) {
  _blendShader = shader;
  _dressLoader.emplace(shader, /*validCounter=*/true);
  lockDress = false;
  ShowTexts();
}

// Moves by the chosen step in the direction of sign, over as many places as the table has ids. The
// cursor itself serves as the id, and the pet is not touched until "Wear".
void FilterDebugScript::StepDress(int slot, int sign) {
  if (lockDress) return;
  dressID[slot] = WrapCursor(dressID[slot], sign * addValue, std::ssize(SlotIds(slot)));
  ShowTexts();
}

void FilterDebugScript::PutOnDress(int slot) {
  const auto pet = Pet();
  const auto record = UserData::GetInRoomAnimalData(roomIndex);
  // A cursor that names no record puts nothing on.
  if (lockDress || !pet || !record || SlotItemName(slot, dressID[slot]).empty()) return;
  // Loaded as temporary, the kind that "Take off" and OnDestroy clear. The clothes bring new
  // nodes, so the layer hook runs once they are on.
  _dressLoader->LoadClothData(pet->Get<AnimalController>(), *record, static_cast<AccesoryPosition>(slot), dressID[slot],
                              /*isTmp=*/true, Bind([this] {
                                if (changeAnimalLayer) changeAnimalLayer();
                              }));
}

// Stops the animator alone; the camera loop goes on, so a held pose can be viewed from other
// sides. Without a pet the flag and the button's sign still change.
void FilterDebugScript::TogglePause() {
  isPause = !isPause;
  if (const auto pet = Pet()) {
    if (const auto animator = pet->GetInChildren<engine::Animator>()) animator->SetEnabled(!isPause);
  }
  ShowTexts();
}

}  // namespace game::devtools
