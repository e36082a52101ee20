/*
 * Opens the real training screen through `TrainingStage` and checks what the player meets there:
 * the order of events on leaving, the pictures on the tiles, the noise setting, and how the list
 * copes with odd rows. Most tests adopt a pet, open the screen, tap its buttons and then wait for
 * a state to be reached. The tests on `TrainingTable` change the game's own table first, because
 * the tiles are compared with the rows as they stand when the screen opens.
 */
#include <array>

#include "engine/ui/controls/slider.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_image.h"
#include "game/care/voice/analysis/voice_analizer.h"
#include "game/care/voice/training/training_action_icon.h"
#include "game/care/voice/training_stage.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/overlays/signs.h"
#include "game/save/system/system_data.h"
#include "support/interface.h"

namespace game {
namespace {

/// The screen over a training table that the test rewrites, as a damaged or hand-edited table would read.
class TrainingTable : public TrainingStage {
 protected:
  // The copy is taken from the live rows, so `_rows` has to be declared before `_original`. The
  // destructor puts the copy back, or later tests in the same process would see the changed table.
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

  // A reference to the game's table, not a copy: whatever a test writes here is what the screen
  // reads.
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
  // The finish callback notes the pet's move at the moment it is called, so the second event shows
  // that the pet was idle by the time the room heard.
  ASSERT_TRUE(support::RunUntil([&] { return _events.size() == 2; }, 10));
  EXPECT_EQ(_events.back(), "idle at the finish");
  // The callback destroys the screen's node; the reference is empty and the mind is back within
  // two frames.
  support::RunFrames(2);
  EXPECT_FALSE(_screen);
  EXPECT_TRUE(_pet->Get<AnimalThinkBase>());
}

TEST_F(Training, TheSavingSignLeavesTheTilesAndButtonsInView) {
  // The saving sign is looked up in the scene below, so the common interface has to be there
  // before the event is sent.
  Instantiate(*AssetBundleLoader::LoadAsset<engine::Template>("ui_common", "UICommon"));
  Adopt();
  Open();
  EventNotifier::Notify(Event::GAME_StartAutoSave);
  _player.Wait(0.3);
  EXPECT_TRUE(_player.Sees("@AutoSave_Saving"));
  EXPECT_EQ(support::ControlsUnder(engine::Scenes::FindComponent<UIAutoSave>()->GetNode()), std::vector<std::string>{});
}

/// Where a picture is not clear, as a share of its width and height: left, top, right, bottom.
std::array<float, 4> Extent(const engine::Image& picture) {
  // The limits start inside out, so the first pixel that is not clear sets all four. A wholly
  // clear picture gives left 1 and right 0, a width of -1, which fails the size check of the test
  // below.
  int left = picture.width, top = picture.height, right = -1, bottom = -1;
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      if (picture.At(x, y).a < 128) continue;
      left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  const auto w = static_cast<float>(picture.width), h = static_cast<float>(picture.height);
  // The 1 added makes right and bottom the far side of the last pixel. In a picture 100 wide, a
  // pixel in column 99 gives exactly 1 and one in column 0 gives 0, so touching an edge can be
  // told from coming near it.
  return {left / w, top / h, (right + 1) / w, (bottom + 1) / h};
}

/// The share of pixels where one picture shows the pet and the other does not, or where its colour differs plainly.
float Difference(const engine::Image& one, const engine::Image& other) {
  int differing = 0;
  // Pixels are compared by index, so both pictures need the same size.
  for (std::size_t i = 0; i < one.pixels.size(); ++i) {
    const engine::Pixel a = one.pixels[i], b = other.pixels[i];
    const bool shown = a.a >= 128, otherShown = b.a >= 128;
    const int colour = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    // Colour counts only where both show the pet. A difference of 30 in each of three channels
    // adds up to 90 and is still alike; 31 in each is not. Pixels clear in both count as the same
    // but stay in the total.
    differing += shown != otherShown || (shown && colour > 90);
  }
  return static_cast<float>(differing) / static_cast<float>(one.pixels.size());
}

TEST_F(Training, EachTileShowsItsOwnTrickWholeAndLarge) {
  Adopt();
  Open();
  std::vector<std::pair<EActions, engine::Image>> pictures;
  for (const auto& icon : _screen->GetNode().GetAllInChildren<UITrainingActionIcon>()) {
    const auto image = icon->GetNode().Search("Icon")->Get<engine::SpriteImage>();
    ASSERT_TRUE(image && image->sprite) << engine::EnumName(icon->Action());
    const engine::Vec2 shown = image->GetNode().Get<engine::RectTransform>()->ScreenRect().Size();
    const engine::Vec2 tile = icon->GetNode().Get<engine::RectTransform>()->ScreenRect().Size();
    EXPECT_GT(std::min(shown.x, shown.y) / std::min(tile.x, tile.y), 0.8f) << "the picture has its tile to itself";
    pictures.emplace_back(icon->Action(), image->sprite->texture->Edit());
  }
  // Without this, an empty or short list would pass the loops below with little or nothing
  // checked.
  ASSERT_GE(pictures.size(), 12u);
  for (const auto& [trick, picture] : pictures) {
    const auto [left, top, right, bottom] = Extent(picture);
    EXPECT_TRUE(left > 0 && top > 0 && right < 1 && bottom < 1) << engine::EnumName(trick) << " is cut at an edge";
    // The longer side decides, so a pet lying down may be wide and low.
    EXPECT_GT(std::max(right - left, bottom - top), 0.85f) << engine::EnumName(trick) << " is small in its tile";
    // Only the height is checked: a pet from 0.3 to 0.95 has its middle at 0.625 and fails.
    EXPECT_LT(std::abs((top + bottom) / 2 - 0.5f), 0.1f) << engine::EnumName(trick) << " is not in its tile's middle";
  }
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    for (std::size_t j = i + 1; j < pictures.size(); ++j) {
      EXPECT_GT(Difference(pictures[i].second, pictures[j].second), 0.12f)
          << engine::EnumName(pictures[i].first) << " and " << engine::EnumName(pictures[j].first) << " look alike";
    }
  }
}

TEST_F(Training, TheNoiseSliderSetsTheAnalyserAndTheSettingOutlivesTheScreen) {
  // Refers to the live save data, so it follows what the screen writes and what the loading at the
  // end reads back.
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
  // The slider and the setting have different scales: 0.5 on the slider is stored as 0.125, and
  // the analyser gets the stored value.
  EXPECT_FLOAT_EQ(stored, 0.125f);
  EXPECT_FLOAT_EQ(CVoiceAnalizer::Instance()->Noise(), 0.125f);

  // The first tap leaves the recording page, the second the screen itself.
  _player.Tap("@Window_Back");
  _player.Tap("@Window_Back");
  ASSERT_TRUE(support::RunUntil([&] { return !_screen; }, 10));
  support::RunFrames(30);  // The system file is written as the screen goes.
  // Wipes the value in memory, so that 0.125 can only come back from the file.
  stored = -1;
  const Report loaded;
  // The callback holds a copy of `loaded`; copies share their state, so the original sees the
  // report.
  SystemData::LoadAsync(engine::Unowned([loaded](bool) { loaded.Send(); }));
  ASSERT_TRUE(support::RunUntil([&] { return loaded.HasCome(); }));
  EXPECT_FLOAT_EQ(stored, 0.125f);
}

TEST_F(TrainingTable, WithoutATrainableTrickTheListIsEmptyAndItsButtonsDoNothing) {
  // With -1 as its item, no row becomes a tile.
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
  // Taken before the two rows are added, so it holds just the original tricks, each with a
  // picture.
  for (const TrainingActionParam& row : _rows) expected.emplace_back(row.Training, true);
  expected.emplace_back(EActions::Sit_Beg, false);
  const int count = static_cast<int>(_rows.size());
  // Item 0 already has a row, so this one adds no tile and `Sit_Paw` does not replace the first
  // trick.
  _rows.push_back({.Id = count, .Training = EActions::Sit_Paw, .ItemId = 0});
  // A new item, so it does get a tile, but its number lies past the last picture and the icon
  // stays hidden.
  _rows.push_back({.Id = count + 1, .Training = EActions::Sit_Beg, .ItemId = count + 1});
  Adopt();
  Open();
  EXPECT_EQ(Tiles(), expected);
  EXPECT_EQ(_screen->CurrentAction(), _rows[0].Training);
}

}  // namespace
}  // namespace game
