#pragma once

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "game/care/touch/hands/touch_hands.h"
#include "game/care/touch/tables/stance_table.h"
#include "game/care/touch/touch_communication.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "support/frames.h"
#include "support/room_scenery.h"

namespace game {

/// An adopted puppy in the scenery of the first room, and a player who has read the how-to-play pages.
class TouchStage : public support::RoomScenery {
 protected:
  static constexpr char kGuide[] = "/Guide/Card/Advice";

  TouchStage() {
    UserData::PlayTutorial(TutorialType::Touch);
    UserData::PlayTutorial(TutorialType::Brushing);
  }

  void Adopt(DogType breed = DogType::Shiba) {
    RoomScenery::Adopt(breed);
    const std::string collision = AnimalUtils::GetCollisionAssetName(Animal::Dog, static_cast<int>(breed));
    _collision =
        AssetBundleLoader::LoadAsset<engine::Template>(AnimalUtils::GetBundleName(Animal::Dog, collision), collision);
  }

  enum class Play { Stroking, Brushing, First };

  /// Returns once the screen is open.
  void Begin(Play play = Play::Stroking) {
    Start(play);
    _player.Until(kGuide);
    _player.Wait(1);
  }

  /// Returns at once.
  void Start(Play play = Play::Stroking) {
    _touch = Instantiate(*Load<engine::Template>(TouchCommunication::kAsset)).Get<TouchCommunication>();
    _touch->SetBrushing(play == Play::Brushing);
    _touch->StartCommunication(_pet, _collision, _record, engine::Unowned([this] { ++_finished; }),
                               play == Play::First);
  }

  /// Rewrites the tables so that every lottery draws this stance; `STANCE_NUM` is an idle animation.
  void AlwaysDraw(StancePattern stance) {
    constexpr float kCertain = 1e6f;
    for (const char* name : {"StanceUntouched", "StanceTouched0"}) {
      const auto table = Load<TouchCommunicationStanceTable>(name);
      for (int row = 0; row < kStanceCount; ++row) {
        table->ChangeNoiseRate(row, stance == StancePattern::STANCE_NUM ? kCertain : 0);
        for (int next = 0; next < kStanceCount; ++next) {
          table->ChangeStanceRate(row, next, next == static_cast<int>(stance) ? kCertain : 0);
        }
      }
    }
  }

  /// Where a point near a bone is on the screen. `offset` is along the world's axes, for a pet of size 1.
  engine::Vec2 ScreenPointOf(std::string_view bone, engine::Vec3 offset = {}) const {
    return engine::Camera::Main()->WorldToScreenPoint(_pet->Search(bone)->Position() + offset * _pet->WorldScale().x);
  }

  /// A second of strokes to and fro.
  void StrokeAround(engine::Vec2 middle, engine::Vec2 reach = {110, 0}) {
    _player.Stroke(middle - reach, middle + reach, 1, 1.5);
  }

  engine::Ref<engine::Node> ShownHand() const {
    return _touch->GetNode().Get<TouchCommunicationHands>()->GetValidHandTransform();
  }

  static int Achieved(AchievementType type) {
    return UserData::GetUserData().data.achievementCounters[static_cast<int>(type)];
  }

  TouchCommunication::CollisionModel _collision;
  engine::Ref<TouchCommunication> _touch;
  int _finished = 0;

 private:
  template <class T>
  std::shared_ptr<T> Load(const char* name) {
    auto asset = AssetBundleLoader::LoadAsset<T>(TouchCommunication::kBundle, name);
    _held.push_back(asset);
    return asset;
  }

  std::vector<std::shared_ptr<engine::Asset>> _held;
};

}  // namespace game
