#include <gtest/gtest.h>

#include <cstdio>

#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/home/home_stage.h"
#include "game/walk/camera/scenery_clearance.h"
#include "game/walk/pet/walkway_animal.h"

namespace game {
namespace {

/// Mochi after a month of care walks round the park, her owner steering now to the inside of the path and now to the
/// outside, resting, calling and turning the camera; every frame, the camera is watched against the park's scenery.
class ParkCamera : public HomeStage {
 protected:
  ParkCamera() {
    OpenEveryShop();
    UserData::PlayTutorial(TutorialType::Walk);
    Mochi().full = 1;
    Mochi().thrirsty = 0;
    Mochi().mood = AnimalMood::Good;
    _player = playtest::Player([this] { Watch(); });
  }

  void Watch() {
    if (!_walking) return;
    const auto camera = engine::Camera::Main();
    if (!camera) return;
    if (_scenery.Solids().empty()) _scenery.Collect();
    const engine::Vec3 eye = camera->GetNode().Position();
    ++_frames;
    if (const auto pet = engine::Scenes::FindComponent<WalkwayAnimal>()) {
      const engine::Vec3 at = pet->GetNode().Position();
      if (_frames > 1) _walked += glm::length(engine::Flat(at - _last));
      _last = at;
    }
    for (const SceneryClearance::Solid& solid : _scenery.Solids()) {
      if (!solid.Holds(eye)) continue;
      if (_inside++ < 5) {
        ADD_FAILURE() << engine::Format(
            "the camera at {0:.2f},{1:.2f},{2:.2f} is inside scenery at {3:.2f},{4:.2f}, "
            "{5:.2f} m round and {6:.2f} m high, {7}",
            eye.x, eye.y, eye.z, solid.centre.x, solid.centre.y, solid.radius, solid.top, _doing);
      }
    }
  }

  /// Answers whatever the walk asks, so that it walks on.
  void WalkOn() {
    TapIfThere("@Reward_No");
    TapIfThere("@Reward_Yes");
  }

  /// A button that is covered for the moment, by a notice or a question, is tapped at the next chance.
  bool TapIfThere(const char* button, double seconds = 0.05) {
    if (!_player.Sees(button)) return false;
    try {
      _player.Hold(button, seconds);
      return true;
    } catch (const std::exception& missed) {
      std::printf("%s\n", missed.what());
      return false;
    }
  }

  SceneryClearance _scenery;
  bool _walking = false;
  const char* _doing = "walking";
  int _frames = 0;
  int _inside = 0;
  float _walked = 0;
  engine::Vec3 _last{0};
};

TEST_F(ParkCamera, StaysOutOfTheTreesShrubsFlowerBedsAndFlowersRoundTheWholePark) {
  SceneManagement::LoadRoomScene({});
  ReadTheNotices();
  _player.Tap("@MainMenu_Top1");
  _player.Tap("@MainMenu_Walk");
  _player.Wait(0.6);
  if (_player.Sees("@Window_Decide")) _player.Tap("@Window_Decide");
  _player.Until("@GoOutConfirm_Walk", 10);
  _player.Tap("@Reward_Yes");
  _player.Until("@Walk_StartDialog", 60);
  _player.Tap("/UICommon/Start/Dialog/Body/Close");
  _player.Until("@Walk_Dash", 10);
  _walking = true;
  const auto* pet = engine::Scenes::FindComponent<WalkwayAnimal>().Get();
  ASSERT_TRUE(pet);
  // Round the park and on: left to the lead, the puppy keeps to the outer edge of the path, by the shrubs and beds
  // there; now and then the player steers it to the inner edge, calls it, turns the camera, or lets it rest and looks
  // round it.
  for (int stretch = 0; stretch < 40; ++stretch) {
    WalkOn();
    _doing = "walking";
    if (stretch % 5 == 4) _player.HoldKey(stretch % 10 == 4 ? engine::Key::Left : engine::Key::Right, 1.5);
    _player.Wait(2);
    _doing = "at a call";
    TapIfThere("@Walk_Call");
    _player.Wait(3);
    if (stretch % 6 == 2) {
      _doing = "turning the camera";
      TapIfThere(stretch % 12 == 2 ? "/Turning/TurnLeft" : "/Turning/TurnRight", 1);
    }
    if (stretch % 6 == 5 && TapIfThere("@Walk_Rest")) {
      _doing = "at a rest";
      _player.Wait(6);
      _player.Drag(engine::Vec2(300, 1100), engine::Vec2(700, 1000), 1);
      _player.Wait(2);
      _player.Drag(engine::Vec2(700, 900), engine::Vec2(300, 1200), 1);
      _player.Wait(1);
      WalkOn();
      for (int tries = 0; tries < 5 && !TapIfThere("@Walk_Rest"); ++tries) _player.Wait(1);
      _player.Wait(3);
    }
  }
  std::printf("%zu solids, %.0f m walked, %d frames watched, %d inside\n", _scenery.Solids().size(), _walked, _frames,
              _inside);
  EXPECT_GT(_walked, 80) << "round the whole park";
  EXPECT_GT(_scenery.Solids().size(), 60u) << "the park's trees, shrubs, beds, flowers, lamps and benches";
  EXPECT_EQ(_inside, 0);
}

}  // namespace
}  // namespace game
