#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <exception>

#include "engine/core/format.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "game/home/home_stage.h"
#include "game/save/user/user_data.h"

namespace game {

/// Mochi after a month of care (or `days` of it), fed and in a good mood, with the competition's classes open up to
/// the one of the test's parameter and the how-to-play pages of disc play and of the competition read.
class CompetitionStage : public HomeStage, public testing::WithParamInterface<int> {
 protected:
  explicit CompetitionStage(int days = 30, int gameClass = GetParam()) {
    RaiseMochi(days);
    User().discGameLv = gameClass + 1;
    User().contentReleaseNotifyFlag = User().contentReleaseFlag;
    UserData::PlayTutorial(TutorialType::Disc);
    UserData::PlayTutorial(TutorialType::DiscGame);
    Mochi().full = 1;
    Mochi().thrirsty = 0;
    Mochi().mood = AnimalMood::Good;
  }

  /// From the room's menu, whose competition list shows: enters the class with its ticket, and waits for the opening.
  void EnterClass(int gameClass) {
    _player.Tap(engine::Format("/Class{0}", gameClass).c_str());
    _player.Wait(0.6);
    if (_player.Sees("@Window_Decide")) _player.Tap("@Window_Decide");
    _player.Until("@Reward_Yes", 10);
    _player.Tap("@Reward_Yes");
    _player.Until("/Skip", 60);
  }

  /// From the room, Mochi fed and glad: the class entered, its opening skipped, until the player may throw.
  void OpenRound(int gameClass) {
    Mochi().full = 1;
    Mochi().thrirsty = 0;
    Mochi().mood = AnimalMood::Good;
    _player.Tap("@MainMenu_Top1");
    _player.Wait(0.6);
    EnterClass(gameClass);
    _player.Tap("/Skip");
    _player.Until("/ThrowArea", 30);
  }

  /// Once the time is up: the three dogs' points, the player's first, read off the cards before going home.
  std::array<int, 3> FinishRound() {
    _player.Until("/GoHome", 60);
    const std::array<int, 3> points = {Score(0), Score(1), Score(2)};
    _player.Tap("/GoHome");
    ReadTheNotices();
    return points;
  }

  /// A button that goes as the finger comes down is missed, as a player misses it.
  void TapIfThere(const char* button, double seconds) {
    if (!_player.Sees(button)) return;
    try {
      _player.Hold(button, seconds);
    } catch (const std::exception&) {
    }
  }

  /// The points on a dog's card, or -1 when there is none.
  static int Score(int card) {
    const auto node = engine::Scenes::Find(engine::Format("Card{0}/Score", card));
    const auto text = node ? node->Get<engine::Text>() : nullptr;
    return text ? std::atoi(text->GetText().c_str()) : -1;
  }
};

}  // namespace game
