/*
 * Opens the volume and screen settings, changes them by tapping, closes them and reads the saved
 * file back. All tests share one settings object, so the fixture resets it before and after each.
 */
#include "engine/platform/files.h"
#include "engine/render/quality_settings.h"
#include "game/foundation/screen/resolution_settings.h"
#include "game/foundation/sound/audio.h"
#include "game/menus/menu_fixture.h"
#include "game/menus/options/option.h"
#include "game/menus/options/screen_settings.h"
#include "game/save/system/system_data.h"
#include "support/frames.h"

namespace game {
namespace {

class Options : public MenuFixture {
 protected:
  Options() { Reset(); }
  ~Options() override { Reset(); }

  void Reset() {
    // Clearing the data alone would leave the old volume and resolution in effect, so both are
    // applied again.
    _settings.data = {};
    _settings.SetVolume();
    _settings.SetScreenSettings();
  }

  template <class Screen>
  void Open() {
    engine::Node& holder = engine::Node::Create("Settings");
    holder.Add<Screen>().OnFinished = Bind([this, &holder] {
      ++_timesClosed;
      engine::Destroy(holder);
    });
    _player.Until("/Close");
  }

  /// Presses back twice, and answers what a restart would find.
  SystemSaveData CloseAndReload() {
    _player.Back();
    _player.Back();
    _player.Wait(1);
    // Cleared before loading, so that the values returned can only come from the file.
    _settings.data = {};
    SystemData::LoadAsync({});
    _player.Wait(1);
    return _settings.data;
  }

  SystemSaveDataAccessor& _settings = SystemData::GetSystemSaveData();
  int _timesClosed = 0;
};

TEST_F(Options, VolumesWrapAreHeardAtOnceAndAreWrittenOnlyAfterAChange) {
  const auto filesBefore = engine::files::List(_content.Folder());
  Open<Option>();
  CloseAndReload();
  EXPECT_EQ(engine::files::List(_content.Folder()), filesBefore);

  Open<Option>();
  // Music starts at 10, the top, so one step up wraps to 0, shown as OFF; effects step down from
  // 10 to 9.
  _player.Tap("/Music/Stepper/Plus");
  EXPECT_TRUE(_player.Sees("OFF"));
  EXPECT_EQ(Audio::Mixer().bgm.Gain(), 0);
  _player.Tap("/Effects/Stepper/Minus");
  const SystemSaveData saved = CloseAndReload();
  EXPECT_EQ(std::tuple(saved._bgmVolume, saved._seVolume, saved._voiceVolume), std::tuple(0, 9, 10));
  // Four presses of back for two openings: the spare press must not finish a screen twice.
  EXPECT_EQ(_timesClosed, 2);
}

TEST_F(Options, ScreenSettingsClampWhatTheyFindAndTakeEffectAsTheyClose) {
  engine::QualitySettings::SetLevel(1);
  // Beyond the last choice: it is shown as Always and saved as 2.
  _settings.data._tutorialSetting = 9;
  Open<ScreenSettings>();
  EXPECT_TRUE(_player.Sees("@Quality_Low") && _player.Sees("@TutorialSetting_Always"));

  _player.Tap("/Resolution/Stepper/Plus");
  _player.Tap("/Quality/Stepper/Plus");
  // Still the old value while the screen is open; the step from 2 wraps to 0 and applies only on
  // closing.
  EXPECT_EQ(ResolutionSettings::getResolution(), 2);
  _player.Tap("/Close");
  EXPECT_TRUE(support::RunUntil([this] { return _timesClosed == 1; }));
  EXPECT_EQ(ResolutionSettings::getResolution(), 0);
  const SystemSaveData saved = CloseAndReload();
  EXPECT_EQ(std::pair(saved._resolutionValue, saved._tutorialSetting), std::pair(0, 2));
  EXPECT_EQ(engine::QualitySettings::Levels()[saved._qualityValue].name, "CustomMid");
}

}  // namespace
}  // namespace game
