/*
 * Fills one icon list with the buyable toys of three tables, then shows the part that matches the
 * chosen kind and tab. `_mainMenuIndex` doubles as the `ToyType`, which selects the filter, the
 * tab captions and the tab sprites.
 */
#include "game/menus/shops/toy_shop_controller.h"

#include "game/content/master/master.h"
#include "game/foundation/text/text_data.h"
#include "game/save/user/owned_lists.h"

namespace game {
namespace {

constexpr const char* kThrowTabs[] = {"ThrowToys_Category00", "ThrowToys_Category01", "ThrowToys_Category02",
                                      "ThrowToys_Category03"};
constexpr const char* kDiscTabs[] = {"Disc_Category00", "Disc_Category01", "Disc_Category02", "Disc_Category03"};

}  // namespace

ENGINE_COMPONENT(ToyShopController);

void ToyShopController::Declare(engine::Fields& fields) {
  ShopScreen::Declare(fields);
  fields.Required("tabSpritesDisc", _tabSpritesDisc);
}

engine::Result<> ToyShopController::Validate() const {
  // `ToyType` values index these buttons, so the hidden feather button must exist too.
  if (_mainMenuButtons.size() != kKinds) return engine::Error("mainMenuButtons must have one for each kind of toy");
  return {};
}

void ToyShopController::Start() {
  AddToys<Master::ThrowToy>(ToyType::Throw);
  AddToys<Master::Feather>(ToyType::Feather);
  AddToys<Master::Disc>(ToyType::Disc);
  Init(EMPTY_TEXT_ID, TabTextIds());
  Open();
  // Feather toys are for cats.
  _mainMenuButtons[static_cast<int>(ToyType::Feather)]->SetActive(false);
  // Runs after the feather button is hidden, because the spacing counts active buttons only.
  ReArrangement();
}

template <class Table>
void ToyShopController::AddToys(ToyType type) {
  for (const ToySaveData& owned : OwnedListOf<Table>().get()) {
    const auto toy = Table::GetParam(owned.id);
    if (!toy || !owned.IsBuyable()) continue;
    ToyShopIconParam& icon = AddIcon();
    Describe(icon, owned, *toy, toy->GetIconSpriteName());
    icon.toytype = type;
    // Decided at compile time, since the records differ in their fields: only the disc branch
    // reads `discType`.
    if constexpr (std::is_same_v<Table, Master::Disc>) {
      icon.disctype = toy->discType;
    } else {
      icon.toyfeature = toy->feature;
    }
  }
}

bool ToyShopController::TabFilterFunc(const ToyShopIconParam& icon, int tab) const {
  constexpr ToyFeature kTabFeatures[] = {ToyFeature::Simple, ToyFeature::Scent, ToyFeature::Sound};
  if (icon.toytype != CurrentType()) return false;
  if (tab == 0) return true;
  // Tab 0 shows everything, so the categories start at tab 1: tab 2 means disc type 1 here, or
  // `kTabFeatures[1]`, `Scent`, for other toys.
  if (icon.toytype == ToyType::Disc) return icon.disctype == static_cast<DiscType>(tab - 1);
  return tab <= std::ssize(kTabFeatures) && icon.toyfeature == kTabFeatures[tab - 1];
}

void ToyShopController::OnChangeTab(int index) {
  ShopScreen::OnChangeTab(index);
  ChangeTabText();
}

MenuCommonBase::TextIds ToyShopController::TabTextIds() const {
  return CurrentType() == ToyType::Disc ? kDiscTabs : kThrowTabs;
}

void ToyShopController::ChangeTabText() {
  std::ranges::transform(TabTextIds(), _tabTexts.begin(), TextData::GetText);
  _menuWindow->SetTabTextList(_tabTexts);
  _menuWindow->ChangeTabList(CurrentType() == ToyType::Disc ? _tabSpritesDisc : _tabSprites);
}

void ToyShopController::ReArrangement() {
  constexpr float kSpacing = 200;
  // A copy, so dropping hidden buttons leaves `_mainMenuButtons` and its indexes intact.
  std::vector<engine::Ref<engine::Node>> shown = _mainMenuButtons;
  std::erase_if(shown, [](const auto& button) { return !button->IsActive(); });
  // Centres the row on 0: two buttons start at -200 * 1 / 2 = -100 and stand at -100 and 100;
  // three stand at -200, 0 and 200.
  float x = -kSpacing * static_cast<float>(shown.size() - 1) / 2;
  for (const auto& button : shown) {
    engine::RectTransform& rect = *button->Get<engine::RectTransform>();
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
    x += kSpacing;
  }
}

}  // namespace game
