/*
 * Checks the development widgets by pressing buttons and posting input as a user would, then
 * reading the nodes. The button binder and the room button take effect only once a frame has run
 * after they are added, so each test builds its nodes first and runs a frame before it presses
 * anything. Engine state is shared by the whole process, so the tests that build nodes shut the
 * engine down at the end, and the settings test puts its values back.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/platform/input.h"
#include "engine/scene/node.h"
#include "engine/ui/sprite_image.h"
#include "game/content/scenes/scene_management.h"
#include "game/devtools/proto/proto_camera_controller.h"
#include "game/devtools/widgets/button_selector.h"
#include "game/devtools/widgets/room_return.h"
#include "game/devtools/widgets/system_control.h"
#include "game/foundation/flow/event_notifier.h"
#include "support/frames.h"

namespace game::devtools {
namespace {

using engine::Input;
using engine::Key;
using support::RunFrames;

// The colour each image starts with, so that any other colour means the binder marked the button
// as selected.
const engine::Color kPlain{0, 0, 0, 1};

/// Hears "OnClickRoom" only.
class RoomListener final : public engine::Component, public ClickListener {
 public:
  // An empty callback tells the binder that there is no such operation. Bind ties the other one to
  // this component.
  engine::Callback<void(int)> FindClick(std::string_view name) override {
    return name == "OnClickRoom" ? Bind([this](int room) { clicked.push_back(room); }) : engine::Callback<void(int)>{};
  }
  std::vector<int> clicked;
};

class ButtonSelectorTest : public testing::Test {
 protected:
  void TearDown() override { engine::ShutDown(); }

  engine::Button& AddButton(std::string name) {
    engine::Node& node = engine::Node::Create(std::move(name), &parent);
    node.Add<engine::SpriteImage>().color = kPlain;
    return node.Add<engine::Button>();
  }

  // Call this after the buttons are added: the binder gathers them in the frame that runs here.
  // Its fields are filled before that frame for the same reason.
  ButtonSelector& Binder(int index = 0) {
    ButtonSelector& binder = engine::Node::Create("Binder").Add<ButtonSelector>();
    binder._buttonParent = parent;
    binder._listener = listenerNode;
    binder._listenTypeFullName = "RoomListener";
    binder.SetIndex(index);
    RunFrames(1);
    return binder;
  }

  engine::Node& parent = engine::Node::Create("Buttons");
  engine::Node& listenerNode = engine::Node::Create("Listener");
  RoomListener& listener = listenerNode.Add<RoomListener>();
};

TEST(ButtonNames, TheNumberFollowsTheFirstUnderscore) {
  // The number must fill the whole part between the first underscore and the next one or the end.
  // So "Room_12_big" gives 12, but "Room_3x" gives nothing. The prefix may be empty, as in "_7".
  const std::pair<std::string_view, std::optional<int>> names[] = {{"Room_3", 3},
                                                                   {"Room_12_big", 12},
                                                                   {"Room_", std::nullopt},
                                                                   {"Room", std::nullopt},
                                                                   {"Room_x", std::nullopt},
                                                                   {"Room_3x", std::nullopt},
                                                                   {"_7", 7}};
  for (const auto& [name, number] : names) EXPECT_EQ(ButtonSelector::NumberOf(name), number) << name;
  EXPECT_EQ(ButtonSelector::PrefixOf("Room_3"), "Room");
}

TEST_F(ButtonSelectorTest, EachButtonCallsItsPrefixsOperationWithItsNumberInTheOrderOfTheNumbers) {
  engine::Button& three = AddButton("Room_3");
  engine::Button& one = AddButton("Room_1");
  engine::Button& other = AddButton("Wall_2");
  // Stands for a listener added before the binder. It fails the test if binding leaves it in place
  // when "Wall_2" is pressed.
  other.onClick.Add(engine::Unowned([] { FAIL() << "the binder keeps no earlier listener"; }));
  ButtonSelector& binder = Binder(1);
  ASSERT_EQ(binder.Buttons().size(), 3u);
  // The buttons were added as 3, 1, 2 and are expected as 1, 2, 3. SetIndex counts in this sorted
  // order, not by the number in the name, so index 1 is "Wall_2".
  EXPECT_EQ(binder.Buttons()[0], &one);
  EXPECT_EQ(binder.Buttons()[2], &three);
  three.onClick.Emit();
  one.onClick.Emit();
  other.onClick.Emit();  // The listener has no "OnClickWall".
  // The numbers arrive in the order of the presses, 3 and then 1, and the press on "Wall_2" adds
  // nothing.
  EXPECT_EQ(listener.clicked, (std::vector<int>{3, 1}));

  // The button at the index shows as selected: here the second, "Wall_2".
  const auto colorOf = [](engine::Button& button) { return button.GetNode().Get<engine::SpriteImage>()->color; };
  EXPECT_NE(colorOf(other), kPlain);
  EXPECT_EQ(colorOf(one), kPlain);
  binder.SetIndex(0);
  EXPECT_NE(colorOf(one), kPlain);
  EXPECT_EQ(colorOf(other), kPlain);
  binder.SetIndex(3);  // Past the last: ignored.
  EXPECT_NE(colorOf(one), kPlain);
}

TEST_F(ButtonSelectorTest, AButtonWithoutANumberStopsTheBinder) {
  engine::Button& room = AddButton("Room_1");
  // "Back" has no number, and that leaves even the valid "Room_1" without its operation.
  AddButton("Back");
  Binder();
  room.onClick.Emit();
  EXPECT_TRUE(listener.clicked.empty());
}

TEST(RoomReturn, OnlyTheFirstPressAsksForTheRoom) {
  SceneManagement::Init();
  int switches = 0;
  // Counts the room switches through the event that marks their start, so the test need not wait
  // for a scene to load.
  EventNotifier::AddListener(Event::Scene_StartLoading, engine::Unowned([&](const EventArg&) { ++switches; }));
  engine::Node& node = engine::Node::Create("Back");
  node.Add<engine::SpriteImage>().color = kPlain;
  auto& button = node.Add<engine::Button>();
  const auto& back = node.Add<RoomReturn>();
  RunFrames(1);
  button.onClick.Emit();
  EXPECT_EQ(switches, 1);
  // The first press locks the component, and that lock makes the second press do nothing.
  EXPECT_TRUE(back.IsLocked());
  button.onClick.Emit();  // A second tap while the room loads.
  EXPECT_EQ(switches, 1);
  engine::ShutDown();
}

TEST(SystemSettings, TheOperationsAreFoundByNameAndTheTimeScaleReachesTheEngine) {
  EXPECT_EQ(SystemControlCallback::Operations().size(), 13u);
  // An unknown name gives a null pointer. The calls below use the result directly, so they also
  // depend on their names being known.
  EXPECT_EQ(SystemControlCallback::Find("OnChanged_bloom"), nullptr);
  SystemControlParam old;
  old.Init();
  SystemControlParam now = old;
  now.timeScale = 0.5f;
  (*SystemControlCallback::Find("OnChanged_timeScale"))(old, now);
  // Init fills the settings from what is in force at the moment, so a second object shows whether
  // the change arrived.
  SystemControlParam read;
  read.Init();
  EXPECT_EQ(read.timeScale, 0.5f);
  now.vsync = 2;
  (*SystemControlCallback::Find("OnChanged_vsync"))(old, now);
  read.Init();
  EXPECT_EQ(read.vsync, 2);
  (*SystemControlCallback::Find("OnChanged_timeScale"))(now, old);
  (*SystemControlCallback::Find("OnChanged_vsync"))(now, old);
  engine::Time::SetScale(1);
}

// The camera starts 2 units from the focus, at z -2, and the distances expected in both tests
// follow from that.
class OrbitTest : public testing::Test {
 protected:
  void SetUp() override {
    camera.SetPosition({0, 0, -2});
    orbit.focus = {0, 0, 0};
    RunFrames(1);
  }
  void TearDown() override {
    // The key state would outlast the test, so Alt is released, and a frame lets the release take
    // effect before the shutdown.
    Input::PostKey(Key::Alt, false);
    RunFrames(1);
    engine::ShutDown();
  }

  engine::Node& camera = engine::Node::Create("Camera");
  ProtoCameraController& orbit = camera.Add<ProtoCameraController>();
};

TEST_F(OrbitTest, OnlyWithAltDoesTheWheelZoomAndNeverToTheFocus) {
  Input::PostWheel(0.5f, {0, 0});
  RunFrames(2);
  EXPECT_NEAR(camera.Position().z, -2, 1e-5f);
  Input::PostKey(Key::Alt, true);
  Input::PostWheel(0.5f, {0, 0});
  RunFrames(2);
  // A wheel step of 0.5 takes away half the distance: 2 becomes 1. The same step without Alt left
  // the camera at -2.
  EXPECT_NEAR(camera.Position().z, -1, 1e-4f);
  orbit.cameraZoom({0, 0.999f, 0});  // To 1 mm: refused.
  EXPECT_NEAR(camera.Position().z, -1, 1e-4f);
  orbit.cameraZoom({0, 0.5f, 0});
  EXPECT_NEAR(camera.Position().z, -0.5f, 1e-4f);
}

TEST_F(OrbitTest, TurningKeepsTheDistanceAndLooksAtTheFocus) {
  // A quarter turn brings the camera from the z axis to the side, so z becomes 0 while the
  // distance stays 2.
  orbit.cameraRotate({0, 90, 0});
  EXPECT_NEAR(glm::length(camera.Position()), 2, 1e-4f);
  EXPECT_NEAR(camera.Position().z, 0, 1e-3f);
  // Two unit vectors have the dot product 1 only when they point the same way, here from the
  // camera to the focus at the origin.
  EXPECT_NEAR(glm::dot(camera.Forward(), -glm::normalize(camera.Position())), 1, 1e-4f);
  orbit.cameraTranslate({-1, 0, 0});
  // Moving the camera sideways takes the focus along, here by 1 unit from the origin, so later
  // turns go round the new point.
  EXPECT_NEAR(glm::length(orbit.focus), 1, 1e-4f);
}

}  // namespace
}  // namespace game::devtools
