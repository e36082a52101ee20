/*
 * Loads the room's scenes, takes the first pet, attaches a mind to it and then runs one routine
 * that reads the keys each frame. A stance key suspends that routine until the action reports
 * back, so no other key is handled meanwhile. The pet and the camera belong to the room rather
 * than to this scene, so the pet is tested again after each wait and the camera is looked up anew
 * each frame. The camera's parent is also the flag for whether the arrows work.
 */
#include "engine/platform/input.h"
#include "engine/render/camera.h"
#include "game/devtools/kit/addition_scenes.h"
#include "game/devtools/kit/dev_scene.h"
#include "game/devtools/kit/room_pets.h"
#include "game/foundation/flow/report.h"
#include "game/pet/mind/animal_think_base.h"
#include "game/pet/moves/animal_move_manager.h"
#include "game/pet/moves/simple_moves.h"
#include "game/pet/stances/stance_choosers.h"
#include "game/save/user/user_data.h"

namespace game::devtools {
namespace {

using engine::Input;
using engine::Key;

constexpr float kPitch = 15;
constexpr float kTurnPerSecond = 180;
// From the starting range of 1, the nearest or the farthest limit is reached after two seconds of
// holding a key.
constexpr float kRangePerSecond = 0.25f;
constexpr float kNearest = 0.5f;
constexpr float kFarthest = 1.5f;
constexpr float kParam0 = 3;

/// Drives the room's pet's free time from the keyboard: A, S, D and F start the chosen stand, sit, lie and sleep
/// actions, G gives the pet its mind back, H calls it, J restarts its mind and K forces the idle. C puts the camera
/// behind the pet, where the arrows turn it and bring it nearer or farther.
class FreeThinkAnimalTest final : public DevScene {
  // The scene may set these under the given names; the values at the members' declarations are the
  // defaults.
  void Declare(engine::Fields& fields) override {
    fields("additionScenes", AdditionScenes);
    fields("standThinkState", StandThinkState);
    fields("sitThinkState", SitThinkState);
    fields("lieThinkState", LieThinkState);
    fields("sleepThinkState", SleepThinkState);
    fields("countinueCnt", CountinueCnt);
  }

  void OnCreate() override {
    DevPanel& panel = Panel("Free-time mind");
    panel.NextRow();
    panel.Block(4).SetText(
        "A stand  S sit  D lie  F sleep (the chosen actions)\nG mind back  H call  J restart  K idle\n"
        "C camera behind the pet; arrows turn it and move it\nnearer or farther");
    panel.NextRow();
    _state = &panel.Label("");
  }

  void Start() override {
    DevScene::Start();
    StartRoutine(StartFreeThinkAnimalTest());
  }

  engine::Routine StartFreeThinkAnimalTest() {
    co_await LoadAdditionScene(AdditionScenes);
    // The pets are asked for after the added scenes have loaded. The key routine starts only from
    // this callback, so without a pet no key does anything.
    WithRoomPets(Bind([this](Pets pets) {
      if (pets.empty() || !pets.front()) return _state->SetText("No pet lives in the room.");
      TargetAnimal = pets.front();
      TargetAnimal->SetPosition({0, 0, 0});
      AnimalThinkBase::AttachThink(TargetAnimal, UserData::GetInRoomAnimalData());
      _state->SetText("Free time");
      StartRoutine(UpdateFreeThinkAnimalTest());
    }));
  }

  engine::Routine UpdateFreeThinkAnimalTest() {
    float range = 1;
    float yaw = 0;
    // The wait stands in the loop's step, so each `continue` below still passes a frame instead of
    // spinning.
    for (;; co_await engine::NextFrame()) {
      if (!TargetAnimal) co_return;
      if (Input::KeyDown(Key::A)) co_await OnChangeStandThink();
      if (Input::KeyDown(Key::S)) co_await OnChangeSitThink();
      if (Input::KeyDown(Key::D)) co_await OnChangeLieThink();
      if (Input::KeyDown(Key::F)) co_await OnChangeSleepThink();
      // The pet may have gone during one of the waits above, and everything below dereferences it.
      if (!TargetAnimal) co_return;
      engine::Node* camera = engine::Camera::Main() ? &engine::Camera::Main()->GetNode() : nullptr;
      if (Input::KeyDown(Key::G)) {
        AnimalThinkBase::AttachThink(TargetAnimal, nullptr);
        _state->SetText("Free time");
      }
      if (Input::KeyDown(Key::H)) {
        AnimalThinkBase::AnimalCall(TargetAnimal);
        // Letting go of the camera also turns the arrows off, until C attaches it again.
        if (camera) camera->SetParent(nullptr);
      }
      if (Input::KeyDown(Key::J)) AnimalThinkBase::RestartThink(*TargetAnimal);
      if (Input::KeyDown(Key::K))
        AnimalMoveManager::GetMoveManager(*TargetAnimal).ChangeAnimalMoveForce<AnimalMoveForceIdle>();
      if (!camera) continue;
      if (Input::KeyDown(Key::C)) {
        camera->SetParent(TargetAnimal.Get(), engine::Keep::Local);
        // Only the turn starts over; the range is kept from before, so C returns behind the pet at
        // the last distance.
        yaw = 0;
        Place(*camera, range, yaw);
      }
      // A camera without a parent isn't following the pet, and placing it by local coordinates
      // would move it about the room.
      if (!camera->Parent()) continue;
      const float dt = engine::Time::Delta();
      if (Input::KeyHeld(Key::Left)) yaw -= kTurnPerSecond * dt;
      if (Input::KeyHeld(Key::Right)) yaw += kTurnPerSecond * dt;
      // Both steps are clamped, so the range stays between 0.5 and 1.5 however long a frame takes.
      if (Input::KeyHeld(Key::Up)) range = std::max(range - kRangePerSecond * dt, kNearest);
      if (Input::KeyHeld(Key::Down)) range = std::min(range + kRangePerSecond * dt, kFarthest);
      Place(*camera, range, yaw);
    }
  }

  // The same rotation turns the camera and its offset, so it circles the pet as yaw changes. The
  // lift grows with the range, 0.25 at 1 and 0.375 at 1.5, so zooming moves the camera along one
  // straight line from the pet's origin.
  static void Place(engine::Node& camera, float range, float yaw) {
    const engine::Quat rotation = engine::Euler(kPitch, yaw, 0);
    camera.SetLocalRotation(rotation);
    camera.SetLocalPosition(rotation * engine::Vec3(0, 0, -1) * range + engine::Vec3(0, 0.25f * range, 0));
  }

  /// The camera came with the room; it must not stay with the pet, which outlives the scene.
  void OnDestroy() override {
    DevScene::OnDestroy();
    if (!TargetAnimal) return;
    // Finds only a camera still attached to the pet, even an inactive one; a camera that H has
    // released is left alone.
    for (const auto& camera : TargetAnimal->GetAllInChildren<engine::Camera>(engine::Inactive::Include)) {
      engine::Destroy(camera->GetNode());
    }
  }

  engine::Routine OnChangeStandThink() { return ChangeStance(" : ChangeStandState : ", StandThinkState); }
  engine::Routine OnChangeSitThink() { return ChangeStance(" : ChangeSitState : ", SitThinkState); }
  engine::Routine OnChangeLieThink() { return ChangeStance(" : ChangeLieState : ", LieThinkState); }
  engine::Routine OnChangeSleepThink() { return ChangeStance(" : ChangeSleepState : ", SleepThinkState); }

  /// Takes the pet's mind away and starts the stance's action; the log line names the pet, the stance and the action.
  template <class State>
  engine::Routine ChangeStance(const char* separator, State state) {
    // The mind goes before the action starts, and nothing in this routine attaches it again.
    AnimalThinkBase::DetachThink(TargetAnimal);
    const Report changed;
    const engine::Callback<void(AnimalThinkStanceBase*)> done = changed.Sender();
    // The type of `state` picks the call at compile time. The last branch takes every other type,
    // so a fifth stance needs a branch of its own above it.
    if constexpr (std::is_same_v<State, AnimalThinkStand::ThinkState>) {
      AnimalThinkStand::ChangeStandThinkAnimal(TargetAnimal.Get(), state, CountinueCnt, kParam0, done);
    } else if constexpr (std::is_same_v<State, AnimalThinkSit::ThinkState>) {
      AnimalThinkSit::ChangeSitThinkAnimal(TargetAnimal.Get(), state, CountinueCnt, kParam0, done);
    } else if constexpr (std::is_same_v<State, AnimalThinkLie::ThinkState>) {
      AnimalThinkLie::ChangeLieThinkAnimal(TargetAnimal.Get(), state, CountinueCnt, kParam0, done);
    } else {
      AnimalThinkSleep::ChangeSleepThinkAnimal(TargetAnimal.Get(), state, CountinueCnt, kParam0, done);
    }
    // The second condition ends the wait if the pet goes before the action reports. `changed` is
    // captured by reference, which holds because it lives in this suspended routine.
    co_await engine::Until([this, &changed] { return changed.HasCome() || !TargetAnimal; });
    if (!TargetAnimal) co_return;
    engine::LogInfo("{0}", TargetAnimal->Name() + separator + std::string(engine::EnumName(state)));
    _state->SetText(engine::Format("{0} (no mind until G)", engine::EnumName(state)));
  }

  std::vector<std::string> AdditionScenes;
  // Empty until the room's pets have come.
  engine::Ref<engine::Node> TargetAnimal;
  AnimalThinkStand::ThinkState StandThinkState = AnimalThinkStand::ThinkState::MoveMeander_Slow;
  AnimalThinkSit::ThinkState SitThinkState = AnimalThinkSit::ThinkState::Sit_Scratch;
  AnimalThinkLie::ThinkState LieThinkState = AnimalThinkLie::ThinkState::Lieside_Lickbody;
  AnimalThinkSleep::ThinkState SleepThinkState = AnimalThinkSleep::ThinkState::Sleep_Side;
  // Passed unchanged to whichever stance action is started.
  int CountinueCnt = 5;
  engine::Ref<engine::Text> _state;
};

ENGINE_COMPONENT(FreeThinkAnimalTest);

}  // namespace
}  // namespace game::devtools
