#include <gtest/gtest.h>
#include <algorithm>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "engine/platform/files.h"
#include "engine/platform/folder_lock.h"
#include "support/desktop.h"

namespace {

using Clock = std::chrono::steady_clock;
using engine::Image;
using engine::Pixel;

constexpr int kScreenWidth = 1080, kScreenHeight = 1920;
/// The first run fetches the content before the title shows; the sanitizers slow everything several times over.
constexpr auto kLongestWait = std::chrono::seconds(240);

bool IsWhite(Pixel pixel) { return pixel.r > 240 && pixel.g > 240 && pixel.b > 235; }
bool IsKitYellow(Pixel pixel) { return pixel.r > 230 && pixel.g > 165 && pixel.g < 230 && pixel.b < 140; }
bool IsBlack(Pixel pixel) { return pixel.r < 8 && pixel.g < 8 && pixel.b < 8; }
bool IsInk(Pixel pixel) { return pixel.r < 140 && pixel.g < 100 && pixel.b < 80 && pixel.r > pixel.b; }

/// A part of the window in the game's screen units, from its top left.
struct Area {
  int left, top, width, height;
};

/// The game's window on the display, and its screen units in the display's pixels.
struct Placement {
  int x = 0, y = 0, width = 0, height = 0;

  int ToX(float unit) const { return x + static_cast<int>(unit * width / kScreenWidth); }
  int ToY(float unit) const { return y + static_cast<int>(unit * height / kScreenHeight); }

  float Share(const Image& picture, Area area, bool (*test)(Pixel)) const {
    int count = 0, matches = 0;
    for (int py = ToY(area.top); py < ToY(area.top + area.height); ++py) {
      for (int px = ToX(area.left); px < ToX(area.left + area.width); ++px, ++count)
        matches += test(picture.At(px, py));
    }
    return count ? static_cast<float>(matches) / count : 0;
  }

  float ChangedShare(const Image& before, const Image& after, Area area) const {
    int count = 0, changed = 0;
    for (int py = ToY(area.top); py < ToY(area.top + area.height); ++py) {
      for (int px = ToX(area.left); px < ToX(area.left + area.width); ++px, ++count) {
        const Pixel a = before.At(px, py), b = after.At(px, py);
        changed += std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 24;
      }
    }
    return count ? static_cast<float>(changed) / count : 0;
  }
};

/// A button of the first run, by a plain stretch of its face beside the label, and where to press it.
struct Button {
  const char* screen;
  Area face;
  int x, y;
  bool (*colour)(Pixel);
};

constexpr Area kWholeWindow{0, 0, kScreenWidth, kScreenHeight};

const Button kFirstRun[] = {
    {"transfer_question", {140, 1218, 60, 12}, 316, 1224, IsWhite},
    {"download", {360, 1208, 40, 12}, 538, 1214, IsKitYellow},
    {"screen_settings", {270, 1804, 50, 12}, 538, 1810, IsKitYellow},
    {"terms", {300, 1618, 40, 12}, 538, 1624, IsKitYellow},
    {"privacy", {300, 1618, 40, 12}, 538, 1624, IsKitYellow},
};
constexpr Button kTitle{"title", {270, 1754, 50, 12}, 538, 1760, IsKitYellow};
constexpr Button kRefusalClose{"refusal", {360, 1200, 40, 12}, 540, 1213, IsKitYellow};
constexpr Area kRefusalMessage{110, 700, 860, 300};
constexpr Area kPuppies{240, 850, 600, 500};
constexpr Area kStartButton{250, 1700, 580, 140};

class RealWindow : public testing::TestWithParam<const char*> {
 protected:
  RealWindow() : _display(kScreenWidth, kScreenHeight) {
    std::filesystem::remove_all(_shots);
    std::filesystem::create_directories(_shots);
  }

  // The running case's name, as a file name: "ASecondGame….en".
  static std::string CaseName() {
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '.');
    return name;
  }

  ~RealWindow() override {
    _game.reset();
    std::filesystem::remove_all(_data);
  }

  void StartGame() {
    _game = std::make_unique<support::ChildProcess>(
        std::vector<std::string>{engine::files::ProgramFolder() + "/trellowin", "--data-dir", _data, "--lang",
                                 GetParam(), "--height", "960"},
        std::vector<std::string>{_display.Variable(), "LP_NUM_THREADS=2"}, _shots + "/game.log");
  }

  /// Waits for the game's window to show and notes where it is.
  bool FindWindow() {
    for (const auto end = Clock::now() + kLongestWait; Clock::now() < end && _game->IsRunning();) {
      _windowId = _display.Xdotool("search --onlyvisible --name '^Trellowin$'");
      if (!_windowId.empty()) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    if (_windowId.empty()) return false;
    _windowId.erase(_windowId.find('\n'));
    return MeasureWindow();
  }

  bool MeasureWindow() {
    const std::string geometry = _display.Xdotool("getwindowgeometry --shell " + _windowId);
    const auto value = [&](const std::string& name) {
      const size_t at = geometry.find(name + "=");
      return at == std::string::npos ? 0 : std::stoi(geometry.substr(at + name.size() + 1));
    };
    _window = {value("X"), value("Y"), value("WIDTH"), value("HEIGHT")};
    return _window.width > 0;
  }

  /// Until three pictures in a row, a fifth of a second apart, pass the test: the screen has come to rest.
  std::optional<Image> AwaitSteady(const std::function<bool(const Image&)>& holds) {
    int inARow = 0;
    for (const auto end = Clock::now() + kLongestWait; Clock::now() < end && _game->IsRunning();) {
      Image picture = _display.Capture();
      inARow = holds(picture) ? inARow + 1 : 0;
      if (inARow == 3) return picture;
      std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    return std::nullopt;
  }

  bool AwaitChangeFrom(const Image& before) {
    return AwaitSteady([&](const Image& now) { return _window.ChangedShare(before, now, kWholeWindow) > 0.05f; })
        .has_value();
  }

  std::optional<Image> AwaitButton(const Button& button) {
    return AwaitSteady([&](const Image& now) { return _window.Share(now, button.face, button.colour) > 0.9f; });
  }

  void Click(int x, int y) {
    _display.Xdotool("mousemove --sync " + std::to_string(_window.ToX(x)) + " " + std::to_string(_window.ToY(y)) +
                     " click 1");
  }

  void Keep(const Image& picture, const std::string& name) {
    ASSERT_TRUE(engine::files::Write(_shots + "/" + name + ".png", engine::EncodePng(picture)));
  }

  support::VirtualDisplay _display;
  // Each case has folders of its own, since the cases of one language run side by side.
  const std::string _case = CaseName();
  const std::string _shots = engine::files::ProgramFolder() + "/../shots/window." + _case;
  const std::string _data = engine::files::ProgramFolder() + "/../window_data." + _case;
  std::unique_ptr<support::ChildProcess> _game;
  std::string _windowId;
  Placement _window;
};

// The real program in a real window: the first run's buttons are pressed by the display's own mouse, the title
// shows the baked puppies alive under its pulsing button, and the window letter-boxes a wide shape and rests while
// hidden.
TEST_P(RealWindow, AMouseClickGoesFromTheFirstQuestionToTheTitleOverTheKennel) {
  ASSERT_TRUE(_display.IsOpen()) << "Xvfb did not start";
  StartGame();
  ASSERT_TRUE(FindWindow()) << "no window; see " << _shots << "/game.log";
  EXPECT_EQ(_window.width * kScreenHeight, _window.height * kScreenWidth) << "the window is not portrait";

  for (const Button& button : kFirstRun) {
    SCOPED_TRACE(button.screen);
    const std::optional<Image> shown = AwaitButton(button);
    ASSERT_TRUE(shown) << "the screen did not come; see " << _shots;
    Keep(*shown, button.screen);
    Click(button.x, button.y);
    ASSERT_TRUE(AwaitChangeFrom(*shown)) << "the click changed nothing";
  }

  const std::optional<Image> title = AwaitButton(kTitle);
  ASSERT_TRUE(title) << "no title; see " << _shots;
  Keep(*title, "title");
  EXPECT_LT(_window.Share(*title, kPuppies, IsBlack), 0.01f);
  // The puppies are alive: within a few seconds they look round, blink and wag, so much of their area changes.
  float pulse = 0, motion = 0;
  for (const auto end = Clock::now() + std::chrono::seconds(6);
       Clock::now() < end && (pulse <= 0.01f || motion <= 0.05f);) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const Image now = _display.Capture();
    pulse = std::max(pulse, _window.ChangedShare(*title, now, kStartButton));
    motion = std::max(motion, _window.ChangedShare(*title, now, kPuppies));
  }
  EXPECT_GT(pulse, 0.01f) << "the start button does not pulse";
  EXPECT_GT(motion, 0.05f) << "the puppies hold one pose";

  // Wide, the picture keeps its shape between black bars; hidden, the game draws nothing and so all but rests.
  _display.Xdotool("windowsize --sync " + _windowId + " 900 500");
  ASSERT_TRUE(MeasureWindow());
  const std::optional<Image> wide = AwaitSteady([&](const Image& now) {
    const Area leftBar{0, 0, kScreenWidth / 10, kScreenHeight},
        middle{kScreenWidth * 2 / 5, 0, kScreenWidth / 5, kScreenHeight};
    return _window.Share(now, leftBar, IsBlack) > 0.99f && _window.Share(now, middle, IsBlack) < 0.5f;
  });
  ASSERT_TRUE(wide) << "not letter-boxed";
  Keep(*wide, "wide");

  const auto processorShare = [&] {
    const double start = _game->ProcessorSeconds();
    std::this_thread::sleep_for(std::chrono::seconds(3));
    return (_game->ProcessorSeconds() - start) / 3;
  };
  const double shown = processorShare();
  _display.Xdotool("windowunmap --sync " + _windowId);
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const double hidden = processorShare();
  EXPECT_LT(hidden, 0.05) << "while showing it used " << shown;
  EXPECT_GT(shown, 4 * hidden);
  _display.Xdotool("windowmap --sync " + _windowId);
  _display.Xdotool("windowsize --sync " + _windowId + " 540 960");
  ASSERT_TRUE(MeasureWindow());

  const std::optional<Image> again = AwaitButton(kTitle);
  ASSERT_TRUE(again) << "the title did not come back";
  Click(kTitle.x, kTitle.y);
  EXPECT_TRUE(AwaitChangeFrom(*again)) << "tapping the title changed nothing";

  Keep(_display.Capture(), "kennel");
  EXPECT_TRUE(_game->IsRunning());
}

// A second game on the same data folder, started from a desktop icon where no terminal shows, says so in its window
// until the player closes it, and touches nothing in the folder.
TEST_P(RealWindow, ASecondGameOnTheDataFolderSaysSoInItsWindowUntilItIsClosed) {
  ASSERT_TRUE(_display.IsOpen()) << "Xvfb did not start";
  ASSERT_TRUE(engine::files::CreateFolder(_data));
  const auto firstGame = engine::FolderLock::Take(_data + "/.lock");
  ASSERT_TRUE(firstGame);
  StartGame();
  ASSERT_TRUE(FindWindow()) << "no window; see " << _shots << "/game.log";

  const std::optional<Image> refusal = AwaitButton(kRefusalClose);
  ASSERT_TRUE(refusal) << "the window does not say why; see " << _shots;
  Keep(*refusal, "second_game");
  EXPECT_GT(_window.Share(*refusal, kRefusalMessage, IsInk), 0.02f) << "the card has no message";
  std::this_thread::sleep_for(std::chrono::seconds(1));
  EXPECT_TRUE(_game->IsRunning()) << "it closed before the player could read it";

  Click(kRefusalClose.x, kRefusalClose.y);
  for (const auto end = Clock::now() + std::chrono::seconds(10); Clock::now() < end && _game->IsRunning();) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_FALSE(_game->IsRunning()) << "the button does not close it";
  EXPECT_EQ(engine::files::List(_data), std::vector<std::string>{".lock"});
}

INSTANTIATE_TEST_SUITE_P(Languages, RealWindow, testing::Values("en", "jp"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
