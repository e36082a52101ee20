/*
 * Fills the save with four discs, shows the disc menu from its bundle and reads the result off the
 * screen's nodes. The constructor builds that state anew for each test, so the save must be filled
 * before the menu is shown. One test checks which discs are offered and how the chosen one is
 * drawn, the other how the menu fades and closes.
 */
#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "engine/ui/sprite_image.h"
#include "engine/ui/text.h"
#include "game/content/master/master.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/menus/menu_fixture.h"
#include "game/menus/windows/menu_window.h"
#include "game/play/disc/disc_menu.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

/// The smaller disc menu on the screen that carries it, over the discs that the player owns: one used up, and one
/// that the tables no longer know.
class DiscMenuScreen : public MenuFixture {
 protected:
  DiscMenuScreen() {
    // Discs already in the save would add icons and upset the count of two.
    UserData::GetUserData().data.discDataList.clear();
    // The first number is the id, the last what the wear label shows: 40 for disc 11. Disc 13,
    // with zeros, is the used-up one.
    for (const ToySaveData& disc :
         {ToySaveData(12, 1, 7), ToySaveData(11, 2, 40), ToySaveData(13, 0, 0), ToySaveData(kUnknownDisc, 1, 5)}) {
      UserData::SetDiscData(disc);
    }
    EventNotifier::AddListener(Event::UI_OnOutDiscUI, Bind([this](const EventArg&) { ++_closed; }));
    _menu = Show("flying_disk_manager", "UIDiscList").Get<DiscMenu>();
    _player.Wait(0.5);
  }

  // The path must lead to a node with a SpriteImage, since neither lookup is checked.
  std::shared_ptr<engine::Sprite> Picture(std::string_view path) const {
    return engine::Scenes::Find(path)->Get<engine::SpriteImage>()->sprite;
  }

  static constexpr int kUnknownDisc = 9001;
  engine::Ref<DiscMenu> _menu;
  int _closed = 0;
};

TEST_F(DiscMenuScreen, ListsTheOwnedDiscsAndShowsTheChosenOneOnTheShelfAndTheDiscButton) {
  ASSERT_TRUE(_menu);
  const engine::Ref<MenuWindow> window = _menu->GetNode().GetInChildren<MenuWindow>(engine::Inactive::Include);
  EXPECT_EQ(window->IconsCount(), 2) << "a used-up disc and one that the tables lack are not offered";
  // The discs by their order of sorting: the Blossom disc before the Comet disc.
  const int first = Master::Disc::GetParam(11)->sortPrio < Master::Disc::GetParam(12)->sortPrio ? 11 : 12;
  EXPECT_EQ(_menu->SelectId(), first);
  EXPECT_EQ(engine::Scenes::Find("Wear/Value")->Get<engine::Text>()->GetText(), first == 11 ? "40" : "7");
  // Two missing pictures would also compare equal below, so the picture must first be there.
  EXPECT_TRUE(Picture("ChosenDisc/Face/Icon"));
  EXPECT_EQ(Picture("ChosenDisc/Face/Icon"), Picture("Discs/Face/Icon")) << "the chosen disc on both buttons";
  EXPECT_EQ(std::ranges::count(UserData::GetDiscDataList(), kUnknownDisc, &ToySaveData::id), 1) << "kept in the save";
}

TEST_F(DiscMenuScreen, OpensItsWindowAndClosesWithTheNoticeOfFreePlay) {
  ASSERT_TRUE(_menu);
  EXPECT_TRUE(_player.Sees("/ChosenDisc"));
  _menu->SwitchFade(false);
  _player.Wait(0.6);
  EXPECT_FALSE(_player.Sees("/ChosenDisc")) << "the window takes the disc button's place";
  _menu->SwitchFade(true);
  _player.Wait(0.6);
  EXPECT_TRUE(_player.Sees("/ChosenDisc"));
  _menu->FinishThrowMode();
  _player.Wait(1);
  EXPECT_EQ(_closed, 1);
  EXPECT_FALSE(_player.Sees("/ChosenDisc"));
}

}  // namespace
}  // namespace game
