#include <functional>

#include "game/play/feather/cat_toy_feather.h"
#include "game/play/feather/cat_toy_feather_object.h"
#include "game/play/feather/cat_toy_feather_tempt_settings.h"
#include "toy_stage.h"

namespace game {
namespace {

constexpr double kFrame = 1.0 / 60;

/// A wand in front of the camera with the mode's own detector, tempting a real cat: what the cat would take from
/// each kind of wave.
class FeatherMotions : public ToyStage {
 protected:
  void SetUp() override {
    Adopt(Animal::Cat, static_cast<int>(CatType::Mike));
    const auto model = AssetBundleLoader::LoadAsset<engine::Template>("toy_ria_lv1_simple", "toy_ria_lv1_simple");
    ASSERT_TRUE(model);
    _wand = Instantiate(*model).Get<CatToyFeatherObject>();
    ASSERT_TRUE(_wand);
    _wand->SetFeatherData(1, _pet, {}, {0, -0.03f, 0.2f}, {-45, 0, 0}, {});
    _wand->SetTemptSettings(
        AssetBundleLoader::LoadAsset<CatToyFeatherTemptSettings>(CatToyFeather::kBundle, "TemptSettings"));
    _player.Wait(0.2);
  }

  /// The points of the first motion that the detector reports while the wand turns to `yaw(seconds)` frame by
  /// frame, as the cat takes them; 0 when none comes within `seconds`.
  float Wave(FeatherActionType favourite, const std::function<float(double)>& yaw, double seconds) {
    _wand->SetFeatherDirectionEuler(0, yaw(0));
    _wand->StartStandBy();
    _player.Wait(0.3);
    _wand->StartTemptaion();
    _player.Wait(0.15);
    for (double t = 0; t < seconds; t += kFrame) {
      _wand->SetFeatherDirectionEuler(0, yaw(t));
      _player.Wait(kFrame);
      if (const float taken = _wand->PopLastTempValue(static_cast<int>(favourite)); taken > 0) return taken;
    }
    return 0;
  }

  engine::Ref<CatToyFeatherObject> _wand;
};

/// From the left end of the drag, 5 degrees at a time over three frames, every `pause` seconds: a stalking wand.
std::function<float(double)> Creep(double pause) {
  return [pause](double t) {
    const double step = std::floor(t / pause) + std::min(std::fmod(t, pause) / (3 * kFrame), 1.0);
    return static_cast<float>(-25 + 5 * step);
  };
}

TEST_F(FeatherMotions, EachKindOfWaveTemptsByItsOwnPointsAndTheFavouriteKindByTenMore) {
  struct Motion {
    const char* name;
    std::function<float(double)> yaw;
    double seconds;
    float points;
    std::optional<FeatherActionType> favouredBy;
  };
  const Motion motions[] = {
      {"held still", [](double) { return -25.0f; }, 1.3, 5, std::nullopt},
      {"swept across in half a second", [](double t) { return static_cast<float>(-25 + 100 * t); }, 0.5, 5,
       FeatherActionType::Rapid},
      {"crept along, pausing a third of a second", Creep(0.35), 4, 10, FeatherActionType::Normal},
      {"crept along, pausing most of a second", Creep(0.85), 9, 15, FeatherActionType::Slow},
  };
  for (const FeatherActionType favourite :
       {FeatherActionType::Normal, FeatherActionType::Rapid, FeatherActionType::Slow, FeatherActionType::Vertical}) {
    for (const Motion& motion : motions) {
      const float expected = motion.points + (motion.favouredBy == favourite ? 10.0f : 0.0f);
      EXPECT_EQ(Wave(favourite, motion.yaw, motion.seconds), expected)
          << motion.name << ", for a cat that likes " << engine::EnumName(favourite);
    }
  }
}

}  // namespace
}  // namespace game
