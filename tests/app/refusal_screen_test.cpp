#include "app/refusal_screen.h"

#include <gtest/gtest.h>

#include "engine/platform/application.h"
#include "support/interface.h"

namespace {

constexpr const char* kReason = "Trellowin is already open on the data folder D.\nD のデータで、すでに開いています。";

struct Shown {
  const char* language;
  const char* shows;
  const char* hides;
  const char* button;
};

class RefusalScreen : public testing::TestWithParam<Shown> {};

// A refusal reads in the player's language, in the game's own font, and its button quits. Each case has a process of
// its own, since a quit cannot be taken back.
TEST_P(RefusalScreen, SaysWhyInThePlayersLanguageAndItsButtonQuits) {
  engine::Application::ChooseLanguage(GetParam().language);
  support::InterfaceStage stage;
  playtest::Player player;
  const auto screen = app::RefusalScreen::Open(kReason);
  ASSERT_TRUE(screen) << screen.Message();
  player.Until(GetParam().shows, 1);
  EXPECT_FALSE(player.Sees(GetParam().hides));
  EXPECT_FALSE(engine::Application::QuitRequested());
  player.Tap(GetParam().button);
  EXPECT_TRUE(engine::Application::QuitRequested());
}

INSTANTIATE_TEST_SUITE_P(Languages, RefusalScreen,
                         testing::Values(Shown{"en", "Trellowin is already open on the data folder D.",
                                               "すでに開いています", "Close"},
                                         Shown{"ja", "D のデータで、すでに開いています。", "already open", "閉じる"}),
                         [](const auto& info) { return std::string(info.param.language); });

}  // namespace
