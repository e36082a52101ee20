/*
 * Runs the breed, sex and colour pages of the puppy selection, one at a time, over shared state:
 * `nowSelect`, the page on show, its buttons and a cursor for each kind of choice. Each page goes
 * through `InitSelector`, which wires its buttons and draws the cursor. Tapping another button
 * moves the cursor; tapping the one under it, or the decide button, plays that button's animation
 * and then moves the state machine on. `DecideColor` copies the cursors into the lasting choice
 * and starts the spawn. `MakeBreedButtons` has to run before `InitSelectAnimal`, because buttons
 * and `_animalSelectParam` are matched by index.
 */
#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/ui/controls/scroll_area.h"
#include "engine/ui/rect_transform.h"
#include "game/content/bundles/asset_bundle_loader.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/text/text_data.h"
#include "game/home/kennel/kennel_fsm.h"
#include "game/home/kennel/windows/kennel_control_param.h"
#include "game/menus/windows/button_wiring.h"
#include "game/pet/body/animal_loader.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

// Stands in the description when `GetColorText` has no text for the colour under the cursor.
constexpr char kUnknownColor[] = "******";

void Animate(const engine::Ref<engine::Button>& button, ButtonAnimStates state) {
  AnimationUtil::ChangeButtonAnim(button->GetNode(), state);
}

// The `FriendsSelectIcon` must sit on the button's own node, since neither its children nor its
// parents are searched.
FriendsSelectIcon& IconOf(const engine::Ref<engine::Button>& button) {
  return *button->GetNode().Get<FriendsSelectIcon>();
}

/// A breed's word in the names of its pictures and texts: "Shiba" of its pictures' prefix "Shiba_".
std::string BreedWord(Animal animal, int typeInAnimal) {
  // In a prefix without an underscore `find` gives `npos`, so the whole prefix becomes the word.
  const std::string_view prefix = AnimalUtils::PRES[AnimalUtils::GetAnimalTypeIndex(animal, typeInAnimal)];
  return std::string(prefix.substr(0, prefix.find('_')));
}

/// A grid of more breeds than the sheet has room for scrolls, and must show the one under the cursor.
void Reveal(const engine::Ref<engine::Button>& button) {
  // On a page without a `ScrollArea` above its buttons this does nothing.
  const engine::Node& tile = button->GetNode();
  if (const auto grid = tile.GetInParents<engine::ScrollArea>()) grid->Reveal(*tile.Get<engine::RectTransform>());
}

}  // namespace

// Call it once, as `MakeDogSelectButtons` uses up the template tile. The tiles are made in the
// order of `_animalSelectParam`, so button i stands for entry i from here on.
void KennelFSM::MakeBreedButtons() {
  std::vector<KennelControlParam::BreedButton> breeds;
  for (const SelectAnimal& breed : _animalSelectParam) {
    const std::string word = BreedWord(breed.animal, breed.typeInAnimal);
    breeds.push_back({word, "Kennel_Breed_" + word});
  }
  _controlParam->MakeDogSelectButtons(breeds);
  for (std::size_t i = 0; i < _animalSelectParam.size(); ++i) {
    const SelectAnimal& breed = _animalSelectParam[i];
    const KennelControlParam::SpriteLinks& coats = _controlParam->ColorSprites(breed.animal, breed.typeInAnimal);
    // The breed's first coat serves as its picture; a breed with no coats linked keeps what its
    // tile already shows.
    if (!coats.empty()) ShowLinked(IconOf(_controlParam->dogSelectButtons[i]).Picture(), coats.front());
  }
}

void KennelFSM::InitSelectAnimal() {
  const Buttons& buttons = _controlParam->dogSelectButtons;
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const SelectAnimal& breed = _animalSelectParam[i];
    // An excluded breed gets the shop icon and no new mark, even when some of its colours are
    // flagged new.
    IconOf(buttons[i]).SetNewMark(!breed.exclude && std::ranges::count(breed.colorsIsNew, true) > 0);
    IconOf(buttons[i]).SetShopIcon(breed.exclude);
  }
  // Kept so that `DescribeCursor` and `DecideAnimal` can tell whether the breed has changed since
  // the page opened. It must be set before `InitSelector`, which already describes the cursor.
  _prevAnimalIndex = _tmpAnimalIndex;
  InitSelector(SelectStates::Animal, _controlParam->AnimalSelector(), buttons, "KennelSelectDog");
  Reveal(buttons[_tmpAnimalIndex]);
}

void KennelFSM::InitSelectSex() {
  InitSelector(SelectStates::Sex, _controlParam->sexSelector, _controlParam->sexSelectButtons, "KennelSelectSex");
}

void KennelFSM::InitSelectColor() {
  const SelectAnimal& breed = _animalSelectParam[_tmpAnimalIndex];
  const KennelControlParam::SpriteLinks& coats = _controlParam->ColorSprites(breed.animal, breed.typeInAnimal);
  const auto [page, buttons] = _controlParam->ColorSelector(std::ssize(coats));
  // Buttons take coats by index, so the chosen page must not have more buttons than the breed has
  // coats.
  for (std::size_t i = 0; i < buttons.size(); ++i) ShowLinked(IconOf(buttons[i]).Picture(), coats[i]);
  // The cursor may be left over from a breed that has more colours.
  if (_tmpColorIndex < 0 || _tmpColorIndex >= std::ssize(buttons)) MoveColorCursorToFirstOpen();
  InitSelector(SelectStates::Color, page, buttons, "KennelSelectColor");
}

void KennelFSM::InitSelector(SelectStates selector, NodeRef page, const Buttons& buttons, std::string_view titleId) {
  // Lets input through again after the decide or back press that led here had blocked it.
  selectWait = false;
  // Comes before the loop below because `NowCursor` picks its field by `nowSelect`.
  nowSelect = selector;
  _selectorPage = page;
  _selectorButtons = buttons;
  const KennelControlParam& ui = *_controlParam;
  // The group stays up while the player goes from page to page, so only the first page of a visit
  // needs to fade it in.
  FadeInUnlessShown(ui.rootGroup1);
  FadeIn(page);

  for (int position = 0; position < std::ssize(buttons); ++position) {
    Animate(buttons[position], position == NowCursor() ? ButtonAnimStates::Highlighted : ButtonAnimStates::Normal);
    // A page is opened many times, hence replacing its click handler instead of adding one. The
    // handler remembers its own page, so a tap on a page that is still fading out after another
    // has taken over is ignored.
    ReplaceClick(buttons[position], Bind([this, page, position] {
                   if (IsSelecting() && page == _selectorPage) onSelectorButton(position);
                 }));
  }
  ui.selectorCancelButton->onClick.Add(Bind(&KennelFSM::OnSelsetBackButton));
  AndroidBackKey::Add(Bind(&KennelFSM::OnSelsetBackButton));
  ui.selectorDecideButton->onClick.Add(Bind(&KennelFSM::OnSelectDecideButton));

  ui.titleText->SetText(TextData::GetText(titleId));
  DescribeCursor();
  PlaceCheckMark();
}

// Both conditions count: the flag shuts input off at the press itself, and the state shuts it off
// outside the three pages.
bool KennelFSM::IsSelecting() const {
  return !selectWait &&
         (State() == States::SelectAnimal || State() == States::SelectSex || State() == States::SelectColor);
}

// Returns a reference so that `onSelectorButton` can write the cursor through it.
int& KennelFSM::NowCursor() {
  if (nowSelect == SelectStates::Animal) return _tmpAnimalIndex;
  return nowSelect == SelectStates::Sex ? _tmpSexIndex : _tmpColorIndex;
}

// A single mark moves from button to button; keeping its local placement puts it at the same spot
// on each.
void KennelFSM::PlaceCheckMark() {
  NowCheckMark()->SetParent(&NowSelectorButtons()[NowCursor()]->GetNode(), engine::Keep::Local);
}

void KennelFSM::DescribeCursor() {
  if (nowSelect == SelectStates::Animal) ChangeAnimalDescriptText();
  if (nowSelect == SelectStates::Sex) ChangeSelectSexText();
  if (nowSelect == SelectStates::Color) {
    UpdateSelectorColorIcon();
    ChangeSelectColorText();
  }
  // The colour cursor belongs to the breed that the page opened with. Opened on breed 2 with
  // colour 3, the page shows breed 4 in coat 0, and breed 2 in coat 3 again when the cursor
  // returns.
  const bool keepsColor = nowSelect != SelectStates::Animal || _tmpAnimalIndex == _prevAnimalIndex;
  ShowLinked(_controlParam->portrait, _controlParam->Portrait(_tmpAnimalIndex, keepsColor ? _tmpColorIndex : 0));
}

void KennelFSM::ShowLinked(engine::Ref<engine::SpriteImage> image, const engine::AssetLink<engine::Sprite>& link) {
  if (!image) return;
  // Loads may finish in another order than they began, so the last name asked for is noted for
  // each image. If the cursor goes from picture A to B and A arrives last, its name no longer
  // matches and B stays.
  _linkedPictures[image.Get()] = link.name;
  const auto show = [this, image, name = link.name](std::shared_ptr<engine::Sprite> picture) {
    if (picture && image && _linkedPictures[image.Get()] == name) image->sprite = std::move(picture);
  };
  AssetBundleLoader::LoadAssetAsync<engine::Sprite>(link.bundle, link.name, Bind(show));
}

void KennelFSM::ChangeAnimalDescriptText() {
  const SelectAnimal& breed = _animalSelectParam[_tmpAnimalIndex];
  _controlParam->descriptionText->SetText(AnimalUtils::GetTypeText(breed.animal, breed.typeInAnimal));
}

void KennelFSM::ChangeSelectSexText() {
  // With no particular sex under the cursor the description keeps its earlier text.
  if (_tmpSexIndex >= kAnySex) return;
  _controlParam->descriptionText->SetText(AnimalUtils::GetSexText(static_cast<Sex>(_tmpSexIndex)));
}

void KennelFSM::ChangeSelectColorText() {
  const SelectAnimal& breed = _animalSelectParam[_tmpAnimalIndex];
  const std::string text = GetColorText(breed.animal, breed.typeInAnimal, _tmpColorIndex);
  _controlParam->descriptionText->SetText(text.empty() ? kUnknownColor : text);
}

/// A colour stops being new as soon as the cursor has been on it.
void KennelFSM::UpdateSelectorColorIcon() {
  SelectAnimal& breed = _animalSelectParam[_tmpAnimalIndex];
  const Buttons& buttons = NowSelectorButtons();
  // The shorter list sets the limit, as the number of buttons and the number of colour flags need
  // not agree.
  for (int color = 0; color < std::min(std::ssize(buttons), std::ssize(breed.colorsIsOpen)); ++color) {
    // A colour that is not open keeps its new flag, so it can still be marked new once it opens.
    if (color == _tmpColorIndex && breed.colorsIsOpen[color]) {
      UserData::SetAnimalColorNewOff(breed.animal, breed.typeInAnimal, color);
      // The saved flag and this copy change together, because the mark below is drawn from the
      // copy.
      breed.colorsIsNew[color] = false;
    }
    IconOf(buttons[color]).SetNewMark(breed.colorsIsOpen[color] && breed.colorsIsNew[color]);
    IconOf(buttons[color]).SetShopIcon(!breed.colorsIsOpen[color]);
  }
}

// With colours 2 and 3 open the cursor goes to 2; with none open it goes to 0, so it still points
// at a button.
void KennelFSM::MoveColorCursorToFirstOpen() {
  const std::vector<int> open = _animalSelectParam[_tmpAnimalIndex].OpenColors();
  _tmpColorIndex = open.empty() ? 0 : open.front();
}

void KennelFSM::onSelectorButton(int position) {
  if (position == NowCursor()) return OnSelectDecideButton();
  // The cursor is written first because `DescribeCursor` reads it; the old position is kept to
  // take the highlight off that button.
  const int previous = std::exchange(NowCursor(), position);
  DescribeCursor();
  Animate(NowSelectorButtons()[position], ButtonAnimStates::Highlighted);
  Animate(NowSelectorButtons()[previous], ButtonAnimStates::Normal);
  Audio::PlaySE(Audio::SystemSE().select);
}

void KennelFSM::OnSelectDecideButton() {
  if (!IsSelecting()) return;
  // Blocks a second decide or a back press while the animation plays, which also keeps `nowSelect`
  // and the cursor steady for the callback below.
  selectWait = true;
  const engine::Ref<engine::Button> button = NowSelectorButtons()[NowCursor()];
  Animate(button, ButtonAnimStates::Pressed);
  SetNextState(States::WaitAnimFinished);
  PlaceCheckMark();
  NowCheckMark()->SetActive(true);
  Audio::PlaySE(Audio::SystemSE().next);

  _parent.WaitForAnim(button->GetNode().Get<engine::Animator>(), 0, Bind([this] {
                        FadeOut(_selectorPage);
                        if (nowSelect == SelectStates::Animal) DecideAnimal();
                        if (nowSelect == SelectStates::Sex) SetNextState(States::SelectColor);
                        if (nowSelect == SelectStates::Color) DecideColor();
                      }));
}

// An excluded breed goes on to the sex page like the others, but its model is not loaded ahead.
// Deciding on the breed that the page opened with keeps the colour chosen before.
void KennelFSM::DecideAnimal() {
  const SelectAnimal& breed = _animalSelectParam[_tmpAnimalIndex];
  if (_tmpAnimalIndex != _prevAnimalIndex) MoveColorCursorToFirstOpen();
  SetNextState(States::SelectSex);
  if (breed.exclude) return;
  _animalLoader->CacheAnimalModel(AnimalUtils::GetAnimalTypeIndex(breed.animal, breed.typeInAnimal));
}

// Until this point the choice lives in the `_tmp` cursors alone, so backing out earlier leaves the
// previous selection in these fields.
void KennelFSM::DecideColor() {
  _randomSpawn = false;
  _firstSelect = false;
  _animal = _animalSelectParam[_tmpAnimalIndex].animal;
  _typeInAnimal = _animalSelectParam[_tmpAnimalIndex].typeInAnimal;
  _selectSexIndex = _tmpSexIndex;
  _selectColorIndex = _tmpColorIndex;
  SetNextState(States::Spawn);
  CreateSpawnAnimalParams();
}

// Goes back one step: colour to sex, sex to breed, breed to Detail. Only the last step leaves the
// selection, so only there do the whole group fade out and the back key handler go.
void KennelFSM::OnSelsetBackButton() {
  if (!IsSelecting()) return;
  selectWait = true;
  if (nowSelect == SelectStates::Animal) {
    SetNextState(States::Detail);
    FadeOut(_controlParam->rootGroup1);
    AndroidBackKey::Remove(Bind(&KennelFSM::OnSelsetBackButton));
  } else {
    SetNextState(nowSelect == SelectStates::Color ? States::SelectSex : States::SelectAnimal);
    FadeOut(_selectorPage);
    // During the very first selection nothing has been chosen yet, so the mark stays hidden on the
    // page returned to.
    NowCheckMark()->SetActive(!_firstSelect);
  }
  Audio::PlaySE(Audio::SystemSE().back);
}

}  // namespace game
