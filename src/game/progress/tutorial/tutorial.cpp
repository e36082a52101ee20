/*
 * Shows a series of illustrated pages that the player leafs through. Play creates the node and
 * fills in the component, which its state machine then reads. Loading fetches the window and the
 * layouts and pictures of all pages in one batch; Open drops pages without a layout and shows the
 * first. From then on `_page` decides what is visible, until Finish fades the window out and End
 * tells the caller and destroys the node.
 */
#include "game/progress/tutorial/tutorial.h"

#include <algorithm>

#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "game/content/app_system.h"
#include "game/content/bundles/multi_loader.h"
#include "game/content/params/game_param.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/foundation/flow/animator_waits.h"
#include "game/foundation/flow/fsm.h"
#include "game/foundation/overlays/cat_picture.h"
#include "game/foundation/screen/animation_util.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/util/object_manage.h"
#include "game/progress/tutorial/ui_tutorial.h"
#include "game/save/user/user_data.h"

namespace game {

using engine::Sprite;
using engine::Template;

enum class TutorialStates { Loading, Play, Finish };

class TutorialFSM final : public FSM<TutorialStates> {
 public:
  explicit TutorialFSM(Tutorial& parent) : _parent(parent) { FSM_BIND_STATES(Loading, Play, Finish); }

  void Terminate() override { _objMng.Terminate(); }

 private:
  struct TutorialPage {
    std::string description;
    // An instance, not the template; empty until its load succeeds.
    engine::Ref<UITutorialLayout> layout;
    std::shared_ptr<Sprite> sprite;
  };

  void InitLoading();
  void ExecLoading() {}
  void ExecPlay() {}
  void InitFinish();
  void ExecFinish() {}

  void LoadPage(MultiLoader& batch, const TutorialParam& record);
  void Open();
  void PlacePage(const TutorialPage& page) const;
  void AddActionButton(const TutorialButton& action);
  void ShowPage() const;
  void OnNext();
  void OnBack();
  void End();

  Tutorial& _parent;
  Animal _pet = Animal::Dog;  ///< Whose pictures and words the pages show.
  ObjectManage _objMng;
  std::shared_ptr<Template> _window;
  engine::Ref<UITutorial> _controlParam;
  std::vector<TutorialPage> _pageList;
  size_t _page = 0;
};

void TutorialFSM::InitLoading() {
  // Settled once, so that the words chosen now and the pictures placed later belong to the same
  // animal.
  _pet = CatPicture::ShownAnimal();
  MultiLoader batch;
  batch.Load<Template>("ui_tutorial", "UITutorial",
                       Bind([this](std::shared_ptr<Template> window) { _window = window; }));
  for (const TutorialParam& record : GameParam::TutorialParam().Params()) {
    // Pages appear in the order of the table.
    if (record.type == _parent._type) LoadPage(batch, record);
  }
  batch.OnLoaded(Bind(&TutorialFSM::Open));
  batch.Start();
}

void TutorialFSM::LoadPage(MultiLoader& batch, const TutorialParam& record) {
  // The callbacks keep the index and not a reference, because adding further pages may move the
  // list's elements in memory.
  const size_t index = _pageList.size();
  // Without words of its own for cats, a page falls back on the common description.
  const bool catsWords = _pet == Animal::Cat && !record.catDescription.empty();
  _pageList.push_back({catsWords ? record.catDescription : record.description, {}, {}});
  batch.Load<Template>(record.image, record.image, Bind([this, index](std::shared_ptr<Template> layout) {
                         if (layout) _pageList[index].layout = _objMng.Instantiate(*layout).Get<UITutorialLayout>();
                       }));
  // Only the bundle's name carries the language: image "a" with language "B" is asset "a" in
  // bundle "aB".
  batch.Load<Sprite>(record.image + AppSystem::LanguageName(), record.image,
                     Bind([this, index](std::shared_ptr<Sprite> sprite) { _pageList[index].sprite = sprite; }));
}

void TutorialFSM::Open() {
  // Pages may be removed only now that all loads have reported, since the callbacks find their
  // page by its position. A missing picture does not cost a page its place.
  std::erase_if(_pageList, [](const TutorialPage& page) { return !page.layout; });
  // Goes directly to End, because InitFinish would need the window that does not exist here.
  if (!_window || _pageList.empty()) return End();

  _controlParam = _objMng.Instantiate(*_window).Get<UITutorial>();
  for (const TutorialPage& page : _pageList) PlacePage(page);
  ShowPage();

  FadeInAfresh(_controlParam->root);
  for (const auto& button : _controlParam->nextButton) {
    button->GetNode().SetActive(true);
    // Cleared first, so that one press turns one page.
    button->onClick.Clear();
    button->onClick.Add(Bind(&TutorialFSM::OnNext));
  }
  AndroidBackKey::Add(Bind(&TutorialFSM::OnBack));
  _parent.WaitForAnim(_controlParam->root, 0, Bind([this] {
                        // A quick player may have closed it during the fade.
                        if (NextState() == States::Loading) SetNextState(States::Play);
                      }));

  for (const TutorialButton& action : _parent._buttons) AddActionButton(action);
}

void TutorialFSM::PlacePage(const TutorialPage& page) const {
  constexpr engine::Color kMissingPicture{1, 0, 1, 1};
  page.layout->GetNode().SetParent(&*_controlParam->layoutGroup, engine::Keep::Local);
  if (const auto image = page.layout->tutorialImage) {
    image->sprite = page.sprite;
    // Tints the empty image magenta, so that a missing picture catches the eye.
    if (!page.sprite) image->color = kMissingPicture;
  }
  CatPicture::ShowAllFor(page.layout->GetNode(), _pet);
}

void TutorialFSM::AddActionButton(const TutorialButton& action) {
  engine::Button& button = Instantiate(*_controlParam->ActionButtonTemplate, &*_controlParam->ActionButtonsGroup);
  const auto& sprites = _controlParam->ActionSprites;
  // Looked up by the sprite's name; an unknown name leaves the icon without a picture.
  const auto picture = std::ranges::find(sprites, action.SpriteName, &Sprite::Name);
  button.GetNode().Search("Icon")->Get<engine::SpriteImage>()->sprite = picture != sprites.end() ? *picture : nullptr;
  // Holds its own copy of the action. The action's answer decides what follows: true closes the
  // tutorial, false leaves it open.
  button.onClick.Add(Bind([this, action] {
    if (action.ButtonAction()) SetNextState(States::Finish);
  }));
  button.GetNode().SetActive(true);
}

void TutorialFSM::ShowPage() const {
  _controlParam->title->SetTextId(_parent._titleID);
  _controlParam->description->SetText(_pageList[_page].description);
  for (size_t i = 0; i < _pageList.size(); ++i) _pageList[i].layout->GetNode().SetActive(i == _page);
  // Written as a sum to match the index: of three pages, 2 is the last, as 2 + 1 == 3. The same
  // test in OnNext keeps `_page` within the list, which Open has made sure is not empty.
  const bool isLast = _page + 1 == _pageList.size();
  for (const auto& button : _controlParam->nextButton) {
    if (const auto label = button->GetNode().GetInChildren<engine::Text>())
      label->SetTextId(isLast ? "Tutorial_Close" : "Tutorial_Next");
  }
}

void TutorialFSM::OnNext() {
  Audio::PlaySE(Audio::SystemSE().back);
  // On the last page the same button closes the tutorial.
  if (_page + 1 == _pageList.size()) return SetNextState(States::Finish);
  ++_page;
  ShowPage();
}

/// The back key closes the pages at once, as it closes any other window.
void TutorialFSM::OnBack() {
  // Once closing is under way, another press neither sounds nor asks for Finish again.
  if (NextState() == States::Finish) return;
  Audio::PlaySE(Audio::SystemSE().cancel);
  SetNextState(States::Finish);
}

void TutorialFSM::InitFinish() {
  AndroidBackKey::Remove(Bind(&TutorialFSM::OnBack));
  AnimationUtil::ChangeFadeAnim(_controlParam->root, FadeAnimStates::FadeOut);
  // Hidden at once, so that no page can be turned during the fade.
  for (const auto& button : _controlParam->nextButton) button->GetNode().SetActive(false);
  // End destroys the window, so it waits until the animator has reached the faded-out state.
  _parent.WaitForDesignatedAnim(_controlParam->root, 0, AnimationUtil::kFadedOut, Bind(&TutorialFSM::End));
}

void TutorialFSM::End() {
  // The callback lives in the parent, so it runs before the parent's node is destroyed. Open also
  // comes here when there is nothing to show.
  _parent._onFinished();
  Destroy(_parent.GetNode());
  Terminate();
}

void Tutorial::Play(TutorialType type, engine::Action onFinished, std::vector<TutorialButton> buttons,
                    std::string titleID) {
  // The fields are set right after the component is added, as InitLoading picks its pages by
  // `_type`.
  Tutorial& tutorial = engine::Node::Create("Tutorial").Add<Tutorial>();
  tutorial._type = type;
  tutorial._onFinished = std::move(onFinished);
  tutorial._buttons = std::move(buttons);
  tutorial._titleID = std::move(titleID);
}

void Tutorial::PlayIfDue(TutorialType type, engine::Action onFinished) {
  // When the tutorial is not due, `onFinished` runs inside this call, so callers must be ready for
  // it before the call returns.
  UserData::PlayTutorial(type) ? Play(type, std::move(onFinished)) : onFinished();
}

std::unique_ptr<FSMBase> Tutorial::CreateFSM() { return std::make_unique<TutorialFSM>(*this); }

}  // namespace game
