/*
 * Plays taps against a tabbed item window, a second window layered under it and a payment panel,
 * and checks what they report and show. The fixture hands its record lists to the window through a
 * tab callback, and the window reports each choice back through OnSelect as a pair of id and
 * selected. Tap empties that list of reports as it returns it, so an expectation sees only what
 * its own tap caused. The later tests swap in records whose pictures are links that load after the
 * record is shown, and wait for them to arrive.
 */
#include <gmock/gmock.h>

#include "engine/core/format.h"
#include "engine/ui/controls/scroll_area.h"
#include "engine/ui/sprite_image.h"

#include "game/menus/menu_fixture.h"
#include "game/menus/windows/layered_menu_window.h"
#include "game/menus/windows/menu_window.h"
#include "game/menus/windows/payment.h"

namespace game {
namespace {

using Reports = std::vector<std::pair<int, bool>>;

/// A tabbed window: the first tab lists the ids 10 to 20, of which 11 is used up, and the second only 30.
class ItemWindow : public MenuFixture {
 protected:
  ItemWindow() {
    // Pushed in descending order, so the tests rely on the window sorting by sortPrio: Item2 is id
    // 12, although the third record pushed is 18.
    for (int id = 20; id >= 10; --id) _tabs[0].push_back(Record(id, id == 11 ? 0 : 1));
    _tabs[1].push_back(Record(30, 1));

    const auto picture = AssetBundleLoader::LoadAsset<engine::Sprite>("ui_menu_window", "tab-all");
    _window.Init(Part("InteriorIcon"), {picture, picture},
                 Bind([this](int tab) { _window.ChangeParamList(_tabs[tab], /*isHaveRemove=*/true); }),
                 Bind(&ItemWindow::OnSelect), {"First", "Second"});
    Wire(_window);
    // The cursor starts on the first tile, which is why a lone Decide in the layers test reports
    // id 10.
    _window.ChangeCursorTargetIcon(0);
    _window.FadeInWindow();
    _player.Wait(0.5);
  }

  static std::shared_ptr<engine::Template> Part(const char* name) {
    return AssetBundleLoader::LoadAsset<engine::Template>("ui_menu_window", name);
  }

  static std::shared_ptr<IconParam> Record(int id, int count) {
    const auto record = std::make_shared<IconParam>();
    // One number serves as id and sort key, so in the first tab tile n carries id 10 + n.
    record->id = record->sortPrio = id;
    record->count = count;
    record->description = engine::Format("About {0}", id);
    return record;
  }

  void Wire(MenuWindowBase& window) {
    // Tiles and the Decide button share this action, so a second tap on a tile must do exactly
    // what Decide does.
    const engine::Action decide = window.Bind([&window] { window.ExecDecide(); });
    // Borrows an existing text for the remove button; seeing it on screen tells a test that the
    // cursor is there.
    window.RemoveTextID = "Shop_SoldOut";
    window.SetupIconButton(window.Bind([&window](int index) { window.ExecMove(index); }), decide);
    window.SetupControlButton(decide, window.Bind([&window] { window.ExecCancle(); }));
  }

  void OnSelect(int id, bool selected) {
    _reports.emplace_back(id, selected);
    // Marks the choice on the record itself, which the window shares by pointer. Only the first
    // tab's records are searched, so ids 30 and 40 are reported but never marked.
    for (const auto& record : _tabs[0]) {
      if (record->id == id) record->selected = selected;
    }
  }

  Reports Tap(const char* target) {
    _player.Tap(target);
    _player.Wait(0.4);
    // A call whose result is ignored still clears the reports, which is how tests drop those of
    // their preparatory taps.
    return std::exchange(_reports, {});
  }

  // Must be declared before _window, whose initializer uses it as the parent.
  engine::Node& _screen = Show("kit", "Screen");
  MenuWindow& _window = *Instantiate(*Part("MenuWindow"), &_screen).Get<MenuWindow>();
  IconParams _tabs[2];
  Reports _reports;
};

TEST_F(ItemWindow, AFirstTapMovesAndASecondChoosesOrLetsGo) {
  EXPECT_EQ(Tap("/Item2"), Reports{});
  EXPECT_TRUE(_player.Sees("About 12"));
  EXPECT_EQ(Tap("/Item2"), (Reports{{12, true}}));

  Tap("/Item1");
  EXPECT_EQ(Tap("/Item1"), Reports{}) << "what is used up replaced the choice";
  Tap("/Item3");
  // Tapping Item3 only moved the cursor. Decide then lets go of 12 before it takes 13, and the
  // order of the two reports is part of the check.
  EXPECT_EQ(Tap("/Decide"), (Reports{{12, false}, {13, true}}));
  EXPECT_EQ(Tap("/Decide"), (Reports{{13, false}}));
  EXPECT_EQ(_window.GetSelectId(), MenuWindow::NON_SELECTED_ID);
}

TEST_F(ItemWindow, AChoiceOutlivesItsTabAndTheRemoveButtonTakesItBack) {
  Tap("/Item6");
  Tap("/Item6");
  Tap("/Tab1");
  // The choice, 16, lies in the first tab, so the second shows no remove button although the
  // callback asks for one with either list.
  EXPECT_FALSE(_player.Sees("/Remove"));
  EXPECT_FALSE(_player.Sees("/Tab2"));
  EXPECT_EQ(Tap("/Decide"), (Reports{{16, false}, {30, true}}));

  Tap("/Tab0");
  Tap("/Item4");
  Tap("/Item4");
  // Taps the tab that is already open: with 14 chosen in it, the cursor now lands on the remove
  // button instead of a tile.
  Tap("/Tab0");
  EXPECT_TRUE(_player.Sees("@Shop_SoldOut")) << "the cursor is not on the remove button";
  EXPECT_EQ(Tap("/Remove"), (Reports{{14, false}}));
}

TEST_F(ItemWindow, LayersGoDownOnDecideAndUpOnBackOrOnAChoice) {
  MenuWindowBase& colours = *Instantiate(*Part("SubWindow"), &_screen).Get<MenuWindowBase>();
  colours.Init(Part("InteriorIcon"), Bind([this](int id, bool selected) { OnSelect(id, selected); }));
  colours.ChangeParamList({Record(40, 1)});
  Wire(colours);
  LayeredMenuWindow layers({});
  // The order of adding is the depth: the tabbed window becomes layer 0 and the colours lie below
  // it.
  layers.AddSubWindow(_window);
  layers.AddSubWindow(colours);

  EXPECT_EQ(Tap("@Window_Decide"), (Reports{{10, true}}));
  // Going down clears the upper window's own selection; the choice of 10 survives only in the
  // report.
  EXPECT_EQ(_window.GetSelectId(), MenuWindow::NON_SELECTED_ID);
  EXPECT_FALSE(_player.Sees("/Tab0"));
  Tap("@Window_Back");
  EXPECT_EQ(layers.GetActiveLayer(), 0);
  Tap("@Window_Decide");
  EXPECT_EQ(Tap("@Window_Decide"), (Reports{{40, true}}));
  EXPECT_TRUE(_player.Sees("/Tab0"));
}

TEST_F(ItemWindow, ThePaymentWrapsItsAmountAndNoTotalOverflows) {
  Payment& payment = *Instantiate(*Part("Payment"), &_screen).Get<Payment>();
  payment.SetPayment(100, "", PaymantType::Point, TicketType::Pet, 1, 4, /*haveAmount=*/1, /*haveMoney=*/250);
  // The amount starts at 1, so three steps give 2, 3 and, wrapping, 1. At 100 each, 200 is within
  // the 250 held and 300 is not.
  for (const auto& [amount, isShort] : {std::pair{2, false}, {3, true}, {1, false}}) {
    payment.AddAmount(1);
    EXPECT_EQ(payment.BuyAmount, amount);
    EXPECT_EQ(payment.PriceOver(), isShort);
  }

  // Two of these cost 2^31, one more than a 32-bit int can hold. A total that wrapped to a
  // negative number would look affordable.
  payment.SetPayment(1 << 30, "", PaymantType::Point, TicketType::Pet, 1, 99, 0, 250);
  payment.AddAmount(1);
  EXPECT_TRUE(payment.PriceOver());
}

/// The picture that the icon of so many records down shows, by its name; empty for none.
std::string PictureOf(engine::Node& window, int index) {
  // A tile that does not exist and one without a sprite give the same empty name, so the test
  // counts both as holding nothing.
  const engine::Ref<engine::Node> icon = window.Search(engine::Format("Item{0}", index));
  const engine::Ref<engine::SpriteImage> image = icon ? icon->Search("Icon")->Get<engine::SpriteImage>() : nullptr;
  return image && image->sprite ? image->sprite->Name() : "";
}

TEST_F(ItemWindow, ALinkedPictureIsHeldOnlyNearTheViewAndFollowsTheScroll) {
  constexpr int kRecords = 40;
  IconParams records;
  for (int id = 0; id < kRecords; ++id) {
    const auto record = Record(id, 1);
    // Pictures alternate by parity, so a tile that kept its neighbour's picture while scrolling
    // would fail the name check in held.
    record->picture = {"ui_menu_window", id % 2 ? "chosen" : "tab-all"};
    records.push_back(record);
  }
  _window.ChangeParamList(records);
  _player.Wait(0.2);
  const auto held = [&] {
    std::vector<int> indices;
    for (int i = 0; i < kRecords; ++i) {
      const std::string picture = PictureOf(_window.GetNode(), i);
      if (picture.empty()) continue;
      EXPECT_EQ(picture, records[i]->picture.name) << "at " << i;
      indices.push_back(i);
    }
    return indices;
  };
  const std::vector<int> atTheTop = held();
  ASSERT_THAT(atTheTop, testing::Contains(0));
  EXPECT_THAT(atTheTop, testing::Not(testing::Contains(kRecords - 1)));
  EXPECT_LE(atTheTop.size(), 4u * MenuWindowBase::COLUMN_COUNT) << "more than the two rows in view and one each way";

  // Position 0 is the bottom of the list, so the last record comes into view.
  _window.GetNode().GetInChildren<engine::ScrollArea>()->SetVerticalPosition(0);
  _player.Wait(0.2);
  const std::vector<int> atTheEnd = held();
  EXPECT_THAT(atTheEnd, testing::Contains(kRecords - 1));
  EXPECT_THAT(atTheEnd, testing::Not(testing::Contains(0)));

  // Records drawn again keep what they show, and one of another picture changes over.
  records[kRecords - 1]->picture.name = "tab-all";
  _window.UpdateAllIconParam();
  // Read before any wait, so a redraw that dropped the unchanged picture could be caught empty.
  // Record 39 is odd and goes from "chosen" to "tab-all", so it gets time to load.
  EXPECT_EQ(PictureOf(_window.GetNode(), kRecords - 2), "tab-all");
  _player.Wait(0.2);
  EXPECT_EQ(PictureOf(_window.GetNode(), kRecords - 1), "tab-all");
}

TEST_F(ItemWindow, ThePaymentShowsTheItemLastShownWhateverArrivesLate) {
  Payment& payment = *Instantiate(*Part("Payment"), &_screen).Get<Payment>();
  const auto linked = [](const char* name) {
    auto record = Record(1, 1);
    record->picture = {"ui_menu_window", name};
    return record;
  };
  auto held = Record(2, 1);
  held->sprite = AssetBundleLoader::LoadAsset<engine::Sprite>("ui_menu_window", "chosen");
  const struct {
    const char* what;
    std::vector<std::shared_ptr<IconParam>> items;
    const char* shown;
  } cases[] = {
      {"a linked picture", {linked("tab-all")}, "tab-all"},
      {"another linked one before the first arrived", {linked("tab-all"), linked("chosen")}, "chosen"},
      {"a held one before the linked one arrived", {linked("tab-all"), held}, "chosen"},
  };
  for (const auto& [what, items, shown] : cases) {
    SCOPED_TRACE(what);
    // A record with neither sprite nor link comes first, so the picture left by the previous case
    // cannot pass for this one's.
    payment.ShowItem(*Record(0, 0));
    // No wait between the items: an earlier link may still be loading when the next item is shown,
    // and must not replace it on arrival.
    for (const auto& item : items) payment.ShowItem(*item);
    _player.Wait(0.2);
    const auto image = payment.GetNode().Search("Item")->Search("Icon")->Get<engine::SpriteImage>();
    ASSERT_TRUE(image->sprite);
    EXPECT_EQ(image->sprite->Name(), shown);
  }
}

}  // namespace
}  // namespace game
