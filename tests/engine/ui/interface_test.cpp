/*
 * Drives a gallery screen of controls with a simulated finger and checks what its nodes report
 * afterwards. The fixture's tests find nodes by name, act through the player and let time pass,
 * since fades, springs and layout need it to settle. The tests after them work without a player:
 * one builds a canvas by hand and lays it out itself, the others shape text and look at the lines
 * it breaks into.
 */
#include "support/interface.h"

#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/scroll_area.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/interface.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_image.h"

namespace engine {
namespace {

// The order of the members matters: `screen` is initialised from `stage`, and the constructor's
// body fades the window in through `screen` and `player`, so these must exist by then.
class Controls : public testing::Test {
 protected:
  Controls() { Fade("FadeIn"); }

  template <class T>
  T& The(std::string_view name) {
    // Neither pointer is checked, so the name must be on the screen and its node must carry a `T`.
    return *screen.Search(name)->Get<T>();
  }

  // Waits out the fade as well. A test that needs the window halfway sets the trigger itself.
  void Fade(std::string_view trigger) {
    The<Animator>("Window").SetTrigger(trigger);
    player.Wait(0.5);
  }

  void CountClicks(std::string_view button) {
    The<Button>(button).onClick.Add(Unowned([this] { ++clicks; }));
  }

  support::InterfaceStage stage;
  Node& screen = stage.Show("kit_gallery", "Controls");
  playtest::Player player;
  int clicks = 0;
};

TEST_F(Controls, AButtonAnswersOnlyAWholeTapWhileItIsEnabled) {
  CountClicks("Delete");
  player.Drag("Delete", "/No");
  // One count of zero covers both the drag that left the button and the tap on it while disabled.
  The<Button>("Delete").SetInteractable(false);
  player.Tap("Delete");
  EXPECT_EQ(clicks, 0);

  The<Button>("Delete").SetInteractable(true);
  player.Tap("Delete");
  EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, AScrimShieldsWhatIsBehindUntilItHasFadedOut) {
  CountClicks("Behind");
  EXPECT_THROW(player.Tap("Behind"), playtest::Failure);
  // A tap by name fails on a covered target, while a tap at a position goes to whatever lies on
  // top there, here the scrim.
  player.Tap(Vec2(screen.Search("Behind")->Position()));
  EXPECT_EQ(clicks, 0);

  Fade("FadeOut");
  EXPECT_FALSE(player.Sees("Delete"));
  player.Tap("Behind");
  EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, AFingerThatWentDownBeforeAScrimCameStillTapsWhatItPressed) {
  CountClicks("Behind");
  Fade("FadeOut");
  player.Press("Behind");
  The<Animator>("Window").SetTrigger("FadeIn");
  // Much shorter than the half second `Fade` waits, so the finger lifts while the window is still
  // opening.
  player.Wait(0.05);
  player.Release();
  EXPECT_EQ(clicks, 1) << "the finger was down before the window began to open";

  Fade("FadeOut");
  player.Press("Behind");
  Fade("FadeIn");
  player.Move("Delete", 0.2);
  player.Release();
  EXPECT_EQ(clicks, 1) << "a finger that slid off onto the window taps nothing";
}

TEST_F(Controls, APlayerWaitsOutANoticeThatComesOverAButtonAsTheFingerReachesForIt) {
  CountClicks("Behind");
  Fade("FadeOut");
  int frames = 0;
  int closesAt = 120;
  // Holds `frames` and `closesAt` by reference, so the second half of the test replays the notice
  // by changing them. The tap may only land after frame 120, when the notice is told to close.
  playtest::Player reaching{[&] {
    ++frames;
    if (frames == 1) The<Animator>("Window").SetTrigger("FadeIn");
    if (frames == closesAt) The<Animator>("Window").SetTrigger("FadeOut");
  }};
  reaching.Tap("Behind");
  EXPECT_EQ(clicks, 1);
  EXPECT_GT(frames, closesAt);

  frames = 0;
  // `frames` is raised before it is compared, so it never equals 0 and `FadeOut` is never
  // triggered.
  closesAt = 0;  // A notice that stays.
  EXPECT_THROW(reaching.Tap("Behind"), playtest::Failure);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, AButtonMayDestroyItsScreenWhileItAnswers) {
  The<Button>("No").onClick.Add(Unowned([this] { DestroyImmediate(screen); }));
  player.Tap("/No");
  // `screen` refers to a destroyed node from here on, so neither it nor `The` may be used.
  EXPECT_FALSE(player.Sees("Behind"));
}

TEST_F(Controls, AFadeComesToRestHoweverOftenItIsAskedFor) {
  // Each request starts from the state the one before it left, and the first repeats the
  // constructor's `FadeIn`.
  const std::pair<const char*, const char*> requests[] = {
      {"FadeIn", "ui_menu_group_idle"},     {"FadeOut", "ui_menu_group_outidle"}, {"FadeOut", "ui_menu_group_outidle"},
      {"Finish", "ui_menu_group_outidle"},  {"Init", "ui_menu_group_init"},       {"Init", "ui_menu_group_init"},
      {"FadeOut", "ui_menu_group_outidle"}, {"FadeIn", "ui_menu_group_idle"}};
  for (const auto& [trigger, state] : requests) {
    Fade(trigger);
    EXPECT_TRUE(The<Animator>("Window").IsInState(state)) << trigger;
  }
}

TEST_F(Controls, AFieldCountsCharactersNotBytesAndStopsAtATapElsewhere) {
  player.Tap("/TextField");
  player.Type("ポチ\tand friends");
  player.PressKey(Key::Backspace);
  // Before the Backspace the field held "ポチand fr": eight characters in twelve bytes, with the tab
  // dropped.
  EXPECT_EQ(The<TextField>("TextField").GetText(), "ポチand f");

  player.Tap("Delete");
  EXPECT_THROW(player.Type("x"), playtest::Failure);
}

TEST_F(Controls, SlidersChoicesAndDropdownsFollowTheFinger) {
  player.Drag("/Slider/Track/Handle", Vec2(1070, 100));
  EXPECT_EQ(The<Slider>("Slider").Value(), 10);

  player.Tap("High");
  // A second tap on the chosen option must not switch it off.
  player.Tap("High");
  EXPECT_TRUE(The<Toggle>("High").IsOn());
  EXPECT_FALSE(The<Toggle>("Low").IsOn());

  player.Tap("Small");
  player.Tap("Large");
  EXPECT_EQ(The<Dropdown>("Dropdown").Value(), 2);
  EXPECT_FALSE(player.Sees("Medium"));
}

TEST_F(Controls, AScrollAreaSpringsBackFromItsEndAndTakesTheWheelFromThePinch) {
  ScrollArea& area = The<ScrollArea>("Scroll");
  // The position runs from 1 at the start of the content to 0 at its end.
  EXPECT_NEAR(area.NormalizedPosition().y, 1, 0.001f);
  player.Drag("/Scroll", Vec2(540, 1900), 0.2);
  player.Wait(2);
  EXPECT_NEAR(area.NormalizedPosition().y, 0, 0.001f);

  Input::PostWheel(20, area.GetNode().Position());
  player.Wait(0.1);
  EXPECT_NEAR(area.NormalizedPosition().y, 1, 0.001f);
  // The wheel must scroll without leaving simulated touches behind, as a pinch would need.
  EXPECT_TRUE(Input::Touches().empty());
}

TEST_F(Controls, ACopyStaysWhereCodePutsItsNodeAndFollowsItsAnchorsFromThere) {
  RectTransform& parent = The<RectTransform>("Dialog");
  Node& copy = Instantiate(*screen.Search("Behind"), &parent.GetNode());  // It hangs from the top edge.
  copy.SetLocalPosition(Vec3(0));
  player.Wait(0.1);
  EXPECT_EQ(copy.LocalPosition(), Vec3(0));

  parent.SetSize(parent.Size() + Vec2(0, 100));
  player.Wait(0.1);
  // The parent grows by 100 about its middle, so its top edge rises by 50 and takes the copy from
  // 0 to 50.
  EXPECT_EQ(copy.LocalPosition(), Vec3(0, 50, 0));
}

TEST_F(Controls, AScreenThatIsMovedIntoAnotherFillsIt) {
  for (const Keep keep : {Keep::World, Keep::Local}) {
    Node& shop = stage.Show("kit_gallery", "Shop");
    shop.SetParent(&screen, keep);
    player.Wait(0.1);
    EXPECT_EQ(shop.Get<RectTransform>()->ScreenRect().min, Vec2(0, 0));
    EXPECT_EQ(shop.Get<RectTransform>()->ScreenRect().max, Vec2(1080, 1920));
  }
}

TEST(Interface, APictureIsHiddenWhileAnOpaqueBackdropOverTheWholeScreenLiesAboveIt) {
  Node& canvas = Node::Create("Canvas");
  canvas.Add<RectTransform>();
  canvas.Add<Canvas>();
  const auto add = [&](const char* name) -> SpriteImage& {
    Node& node = Node::Create(name, &canvas);
    node.Add<RectTransform>().SetAnchors(Vec2(0), Vec2(1));
    return node.Add<SpriteImage>();
  };
  SpriteImage& picture = add("Picture");
  SpriteImage& backdrop = add("Backdrop");
  SpriteImage& veil = add("Veil");
  veil.color.a = 0.5f;
  // No player runs frames here, so the layout has to be asked for.
  Interface::LayOut();
  EXPECT_TRUE(Interface::IsHidden(picture));
  EXPECT_FALSE(Interface::IsHidden(backdrop));
  EXPECT_FALSE(Interface::IsHidden(veil));

  backdrop.color.a = 0.9f;
  // Holds without another `LayOut`, so a change of colour counts at once.
  EXPECT_FALSE(Interface::IsHidden(picture));
  picture.GetNode().SetActive(false);
  EXPECT_TRUE(Interface::IsHidden(picture));
}

TEST(TextLayout, BreaksBetweenWordsAndNeverBeforeJapanesePunctuation) {
  const support::InterfaceStage stage;
  struct Case {
    const char* text;
    float ems;
    std::vector<std::size_t> lineLengths;
  };
  // Lengths include the space or newline that ends a line: "good ", "dog\n", "\n", "sit". Four
  // kana would fit in 4.2 ems, but 。 may not begin a line, so り moves down with it: おすわ, り。まて. An
  // empty text has no lines.
  const Case cases[] = {{"good dog\n\nsit", 3, {5, 4, 1, 3}}, {"おすわり。まて", 4.2f, {3, 4}}, {"", 3, {}}};
  for (const Case& each : cases) {
    TextLayout layout;
    layout.Shape(Text::GetFont()->GetTypeface(), each.text);
    EXPECT_TRUE(layout.Break(each.ems));
    std::vector<std::size_t> lengths;
    for (const TextLayout::Line& line : layout.Lines()) lengths.push_back(line.count);
    EXPECT_EQ(lengths, each.lineLengths) << each.text;
  }
}

TEST(TextLayout, ShrinksALongWordRatherThanCutIt) {
  const support::InterfaceStage stage;
  TextLayout layout;
  layout.Shape(Text::GetFont()->GetTypeface(), "Communication");
  const float size = layout.Fit({200, 200}, 46, 1.4f, /*wrap=*/true);
  EXPECT_EQ(layout.Lines().size(), 1u);
  // The width is in ems, so times the size it must come to between 189.5 and 200.5, close to
  // filling the box's 200.
  EXPECT_NEAR(layout.Width() * size, 195, 5.5f);
}

}  // namespace
}  // namespace engine
