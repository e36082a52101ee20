#include "engine/ui/controls/slider.h"
#include "game/care/voice/analysis/voice_analizer.h"
#include "game/care/voice/training/training_action_icon.h"
#include "game/care/voice/training_stage.h"
#include "game/save/system/system_data.h"

namespace game {
namespace {

/// The screen over a training table that the test rewrites, as a damaged or hand-edited table would read.
class TrainingTable : public TrainingStage {
 protected:
  TrainingTable() : _rows(Rows()), _original(_rows) {}
  ~TrainingTable() override { _rows = _original; }

  static std::vector<TrainingActionParam>& Rows() {
    return const_cast<std::vector<TrainingActionParam>&>(GameParam::TrainingActionParam().Params());
  }

  /// The tiles of the list in their order: their tricks, and whether each shows a picture.
  std::vector<std::pair<EActions, bool>> Tiles() const {
    std::vector<std::pair<EActions, bool>> tiles;
    for (const auto& icon : _screen->GetNode().GetAllInChildren<UITrainingActionIcon>()) {
      tiles.emplace_back(icon->Action(), icon->GetNode().Search("Icon")->IsActive());
    }
    return tiles;
  }

  std::vector<TrainingActionParam>& _rows;
  const std::vector<TrainingActionParam> _original;
};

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

TEST_F(TrainingTable, WithoutATrainableTrickTheListIsEmptyAndItsButtonsDoNothing) {
  for (TrainingActionParam& row : _rows) row.ItemId = -1;
  Adopt();
  Open();
  EXPECT_TRUE(Tiles().empty());
  EXPECT_EQ(_screen->CurrentAction(), EActions::None);
  for (const char* button : {"@Voice_Decide", "@Voice_VoicePreview", "@Voice_ActionPreview"}) {
    _player.Tap(button);
    _player.Wait(1);
    EXPECT_TRUE(_player.Sees("@Voice_WindowMain")) << button;
    EXPECT_FALSE(_player.Sees("/VoiceRecord/Sheet/Body/Noise/Slider")) << button;
  }
  _player.Tap("@Window_Back");
  ASSERT_TRUE(support::RunUntil([&] { return !_screen; }, 10));
}

TEST_F(TrainingTable, TheFirstRowOfAnItemWinsAndARowBeyondThePicturesHasNone) {
  // A player holds every training item, so each row is a tile.
  std::vector<std::pair<EActions, bool>> expected;
  for (const TrainingActionParam& row : _rows) expected.emplace_back(row.Training, true);
  expected.emplace_back(EActions::Sit_Beg, false);
  const int count = static_cast<int>(_rows.size());
  _rows.push_back({.Id = count, .Training = EActions::Sit_Paw, .ItemId = 0});
  _rows.push_back({.Id = count + 1, .Training = EActions::Sit_Beg, .ItemId = count + 1});
  Adopt();
  Open();
  EXPECT_EQ(Tiles(), expected);
  EXPECT_EQ(_screen->CurrentAction(), _rows[0].Training);
}

}  // namespace
}  // namespace game
