#include "engine/ui/controls/slider.h"
#include "game/care/voice/analysis/voice_analizer.h"
#include "game/care/voice/training_stage.h"
#include "game/save/system/system_data.h"

namespace game {
namespace {

using Training = TrainingStage;

TEST_F(Training, LeavingPutsThePetBackToIdleBeforeTheRoomHearsAndGivesItsMindBackAfter) {
  Adopt();
  Open();
  EXPECT_EQ(_events, std::vector<std::string>{"loaded"});
  EXPECT_EQ(MoveNow(), "tricks");
  EXPECT_FALSE(_pet->Get<AnimalThinkBase>()) << "The mind is away while the screen shows";

  _player.Tap("@Window_Back");
  ASSERT_TRUE(support::RunUntil([&] { return _events.size() == 2; }, 10));
  EXPECT_EQ(_events.back(), "idle at the finish");
  support::RunFrames(2);
  EXPECT_FALSE(_screen);
  EXPECT_TRUE(_pet->Get<AnimalThinkBase>());
}

TEST_F(Training, TheNoiseSliderSetsTheAnalyserAndTheSettingOutlivesTheScreen) {
  float& stored = SystemData::GetSystemSaveData().data._voiceNoiseAdjust;
  ASSERT_LT(stored, 0) << "Never set";
  Adopt();
  Open();
  _player.Tap("@Voice_Decide");
  _player.Until("/VoiceRecord/Sheet/Body/Noise/Slider");
  EXPECT_FLOAT_EQ(stored, 0.1f) << "A first start uses the default";
  EXPECT_FLOAT_EQ(CVoiceAnalizer::Instance()->Noise(), 0.1f);
  const auto slider = _screen->GetNode().Search("Noise")->GetInChildren<engine::Slider>();
  slider->SetValue(0.5f);
  EXPECT_FLOAT_EQ(stored, 0.125f);
  EXPECT_FLOAT_EQ(CVoiceAnalizer::Instance()->Noise(), 0.125f);

  _player.Tap("@Window_Back");
  _player.Tap("@Window_Back");
  ASSERT_TRUE(support::RunUntil([&] { return !_screen; }, 10));
  support::RunFrames(30);  // The system file is written as the screen goes.
  stored = -1;
  const Report loaded;
  SystemData::LoadAsync(engine::Unowned([loaded](bool) { loaded.Send(); }));
  ASSERT_TRUE(support::RunUntil([&] { return loaded.HasCome(); }));
  EXPECT_FLOAT_EQ(stored, 0.125f);
}

}  // namespace
}  // namespace game
