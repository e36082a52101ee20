/*
 * Plays a list of balloons as a small state machine: Loading opens the screen, Tutorial shows one
 * balloon after another, and Finish fades the last one out. Init looks the list up and starts the
 * machine, which keeps its own copy. Taps on the screen's button and the Android back key meet in
 * OnTap, which heeds them only once the current balloon's animation is over. Callbacks drive the
 * changes of state, so the Exec methods are empty.
 */
#include "game/progress/tutorial/tutorial_message.h"

#include <algorithm>

#include "game/content/bundles/open_screen.h"
#include "game/content/params/game_param.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/foundation/flow/fsm.h"
#include "game/foundation/screen/animation_util.h"
#include "game/foundation/util/object_manage.h"
#include "game/progress/tutorial/ui_tutorial.h"
#include "game/save/table_lookup.h"

namespace game {
namespace {

/// Hides the element at once if it shows, so that one which stays pops up anew.
void Reappear(engine::Ref<engine::Animator> element, bool& isHidden, bool show) {
  if (!isHidden) AnimationUtil::ChangeFadeAnim(element, FadeAnimStates::Init);
  if (show) AnimationUtil::ChangeFadeAnim(element, FadeAnimStates::FadeIn);
  // Remembered for the next balloon. With show true, false, true the element fades in, vanishes at
  // once, and fades in again without a second reset.
  isHidden = !show;
}

}  // namespace

enum class TutorialMessageStates { Loading, Tutorial, Finish };

class TutorialMessageFSM final : public FSM<TutorialMessageStates> {
 public:
  TutorialMessageFSM(TutorialMessage& parent, engine::Action onFinished, std::vector<TutorialMessageParam> balloons,
                     TutorialMessage::TextArgs textArgs)
      : _parent(parent),
        _onFinished(std::move(onFinished)),
        _messageParams(std::move(balloons)),
        _textArgs(std::move(textArgs)) {
    FSM_BIND_STATES(Loading, Tutorial, Finish);
  }

  void Terminate() override { _objMng.Terminate(); }

 private:
  void InitLoading();
  void ExecLoading() {}
  void InitTutorial();
  void ExecTutorial() {}
  void FinTutorial() { AndroidBackKey::Remove(Bind(&TutorialMessageFSM::OnTap)); }
  void InitFinish();
  void ExecFinish() {}

  void OnLoaded(UITutorialMessage* screen);
  void ShowBalloon();
  void PlaceArrow(const TutorialMessageParam& balloon) const;
  std::string TextOf(const TutorialMessageParam& balloon) const;
  void OnTap();
  /// The element whose animation is waited for.
  engine::Ref<engine::Animator> Leading() const {
    // A balloon without text has no window on show, so the arrow sets the pace.
    return _hideText ? _controlParam.arrow : _controlParam.messageWindow;
  }

  TutorialMessage& _parent;
  engine::Action _onFinished;
  std::vector<TutorialMessageParam> _messageParams;
  TutorialMessage::TextArgs _textArgs;
  TutorialMessageControlParam _controlParam;
  ObjectManage _objMng;
  int _messageIndex = 0;
  // Starts false, so the first balloon resets the window before it fades in.
  bool _hideText = false;
  // Starts true because OnLoaded resets the arrow itself.
  bool _hideArrow = true;
  bool _inputable = false;
};

void TutorialMessageFSM::InitLoading() {
  OpenScreen<UITutorialMessage>("ui_tutorial_message", "UITutorialMessage", Bind(&TutorialMessageFSM::OnLoaded));
}

void TutorialMessageFSM::OnLoaded(UITutorialMessage* screen) {
  // Without a screen the machine stays in Loading, and the caller hears at once that it is over.
  if (!screen) return _onFinished();

  _objMng.Add(screen->GetNode());
  _controlParam = screen->ControlParam;
  AnimationUtil::ChangeFadeAnim(_controlParam.arrow, FadeAnimStates::Init);
  _controlParam.messageButton->GetNode().SetActive(true);
  _controlParam.messageButton->onClick.Add(Bind(&TutorialMessageFSM::OnTap));
  SetNextState(States::Tutorial);
}

// Runs once for the whole sequence, since ShowBalloon goes from balloon to balloon without a
// change of state. The back key is thus added once, and FinTutorial takes it off.
void TutorialMessageFSM::InitTutorial() {
  ShowBalloon();
  AndroidBackKey::Add(Bind(&TutorialMessageFSM::OnTap));
}

void TutorialMessageFSM::ShowBalloon() {
  const TutorialMessageParam& balloon = _messageParams[_messageIndex];
  Reappear(_controlParam.messageWindow, _hideText, !balloon.hideText);
  if (!balloon.hideText) _controlParam.messageText->SetText(TextOf(balloon));
  Reappear(_controlParam.arrow, _hideArrow, balloon.dispArrow);
  if (balloon.dispArrow) PlaceArrow(balloon);

  // Taps are shut out until the leading element's animation ends, so a quick double tap can't skip
  // a balloon.
  _inputable = false;
  _parent.WaitForAnim(Leading(), 0, Bind([this] { _inputable = true; }));
}

std::string TutorialMessageFSM::TextOf(const TutorialMessageParam& balloon) const {
  const std::string text = TextData::GetText(balloon.textId);
  const std::vector<engine::FormatArgument> arguments(_textArgs.begin(), _textArgs.end());
  // Without arguments the text bypasses the formatter, so braces in it stay as they stand.
  return arguments.empty() ? text : engine::FormatList(text, arguments);
}

void TutorialMessageFSM::PlaceArrow(const TutorialMessageParam& balloon) const {
  engine::Node& arrow = _controlParam.arrow->GetNode();
  engine::RectTransform& rect = *arrow.Get<engine::RectTransform>();
  rect.SetAnchors(balloon.anchorMin, balloon.anchorMax);
  rect.SetAnchoredPosition(balloon.pos);
  // The angle is in degrees about the Z axis: 90 gives a quarter turn.
  arrow.SetLocalRotation(glm::angleAxis(glm::radians(balloon.rot), engine::Vec3(0, 0, 1)));
}

void TutorialMessageFSM::OnTap() {
  if (!std::exchange(_inputable, false)) return;
  // Reports the balloon being left, so it comes before the index moves on. With three balloons the
  // listener hears 0, 1 and 2; then the index becomes 3 and Finish follows.
  _parent._onPressedKey(_messageIndex);
  ++_messageIndex < std::ssize(_messageParams) ? ShowBalloon() : SetNextState(States::Finish);
}

void TutorialMessageFSM::InitFinish() {
  _controlParam.messageButton->GetNode().SetActive(false);
  _parent.WaitForAnim(AnimationUtil::ChangeFadeAnim(Leading(), FadeAnimStates::FadeOut), 0, _onFinished);
}

void TutorialMessage::Init(Type type, engine::Action onFinished, TextArgs textArgs) {
  const auto* record = FindRow(GameParam::TutorialMessageParam()._list, type, &TutorialMessageSOParam::type);
  // ShowBalloon reads entry 0 unchecked, so an empty list must end here.
  if (!record || record->paramList.empty()) return onFinished();
  Run(std::make_unique<TutorialMessageFSM>(*this, std::move(onFinished), record->paramList, std::move(textArgs)));
}

}  // namespace game
