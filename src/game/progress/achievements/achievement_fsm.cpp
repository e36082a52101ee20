/*
 * Opens and closes the achievement book as a chain of states. Loading sorts the records and waits
 * for the screen, Tutorial leads to Disp, by way of Notify when there is news to tell, and Finish
 * fades the window out before `_onFinished`. The states work on entry and their Exec methods are
 * empty, so each step forward comes from a callback. The back key is listened to from Disp on,
 * with pauses while the gauge runs or an advert is offered.
 */
#include "game/progress/achievements/achievement_fsm.h"

#include "game/content/bundles/open_screen.h"
#include "game/foundation/dialogs/ask.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/foundation/sound/audio.h"
#include "game/progress/tutorial/tutorial.h"
#include "game/save/user/user_data.h"

namespace game {

AchievementFSM::AchievementFSM(WaitingBehaviour& parent, engine::Action onFinished)
    : _parent(parent), _onFinished(std::move(onFinished)) {
  FSM_BIND_STATES(Loading, Tutorial, Notify, Disp, Finish);
}

void AchievementFSM::InitLoading() {
  SortIntoPages();
  OpenScreen<UIAchievementParam>("ui_achievement", "UIAchievement", Bind(&AchievementFSM::OnLoaded));
}

void AchievementFSM::OnLoaded(UIAchievementParam* screen) {
  // Without a screen there is nothing to fade out, so the book ends here and skips Finish, which
  // needs `_controlParam`.
  if (!screen) return _onFinished();

  _objMng.Add(screen->GetNode());
  _controlParam = screen;
  SEAudioSource = screen->GetNode().Get<engine::AudioSource>();
  SEAudioSource->group = &Audio::Mixer().se;
  AnimationUtil::ChangeFadeAnim(_controlParam->window, FadeAnimStates::Init);
  AnimationUtil::ChangeFadeAnim(_controlParam->window, FadeAnimStates::FadeIn);
  for (const auto& tab : _controlParam->tabIcons) tab->SetBool("Tab_Active", false);

  // Needs `_controlParam` and the sorted records, both set by now. `_page` is still -1, so page 0
  // counts as a change and its icons are built.
  SetPage(0);
  for (int page = 0; page < std::ssize(_masterData); ++page) RefreshTabMark(page);
  UpdateCursorPosition(0, /*force=*/true);
  SetNextState(States::Tutorial);
  InitializeUI();
  RefleshPlayerPoint();
}

void AchievementFSM::InitializeUI() {
  UIAchievementParam& ui = *_controlParam;
  ui.rewardAD->onClick.Add(Bind(&AchievementFSM::OfferAdvert));
  ui.rewardADTitle->SetTextId("PlayerPointAD_Title");
  ui.rewardADText1->SetText(engine::Format("{0}P", ui.rewardAdValue));
  ui.rewardADText2->SetTextId("PlayerPoint_Get");
  // Picks up a wait that is still running from an earlier advert; if none is left, the offer opens
  // at once.
  _parent.StartRoutine(WaitForADTime());

  for (int page = 0; page < std::ssize(ui.tabIcons); ++page) {
    if (const auto tab = ui.tabIcons[page]->GetNode().Get<engine::Button>())
      tab->onClick.Add(Bind([this, page] { SetPage(page); }));
  }
  ui.backButton->onClick.Add(Bind(&AchievementFSM::OnBackButton));

  ui.ownerText->SetTextId("PlayerPoint_OwnerLV");
  ui.RewardPopOwnerText->SetTextId("PlayerPoint_OwnerLV");
  ui.RewardPopLevelUpText->SetTextId("PlayerPoint_LevelUp");
  ui.RewardPopButton->onClick.Add(Bind(&AchievementFSM::OnRewardBackButton));
  AnimationUtil::ChangeFadeAnim(ui.RewardPopGroup, FadeAnimStates::Init);

  ui.SkipButton->GetNode().SetActive(false);
  // Hiding the button is the whole skip: the gauge loop runs only while this node is active.
  ui.SkipButton->onClick.Add(Bind([this] { _controlParam->SkipButton->GetNode().SetActive(false); }));
}

void AchievementFSM::InitTutorial() {
  UserDataAccessor& user = UserData::GetUserData();
  States next = States::Disp;
  if (user.IsOnEventFlag(EventFlags::AchievementNotify)) {
    // Cleared before the message shows, so the news is told once for each time the flag is set.
    user.ClearEventFlag(EventFlags::AchievementNotify);
    UserData::ReserveAutoSave();
    next = States::Notify;
  }
  Tutorial::PlayIfDue(TutorialType::Achievement, Bind([this, next] { SetNextState(next); }));
}

void AchievementFSM::InitNotify() {
  ShowMessage(TextData::GetText("Achievement_NotifyNew"),
              Bind([this](const EventArg&) { SetNextState(States::Disp); }));
}

void AchievementFSM::InitDisp() {
  ListenToBackKey(true);
  // May take the back key away again at once, until the gauge has caught up with the points
  // earned.
  UpdatePlayerPoint();
}

void AchievementFSM::ListenToBackKey(bool listen) {
  const engine::Action handler = Bind(&AchievementFSM::OnBackButton);
  listen ? AndroidBackKey::Add(handler) : AndroidBackKey::Remove(handler);
}

void AchievementFSM::OnBackButton() {
  // Stops listening first, so a second press of the key during the fade does not ask for Finish
  // again.
  ListenToBackKey(false);
  Audio::PlaySE(Audio::SystemSE().cancel);
  SetNextState(States::Finish);
}

void AchievementFSM::InitFinish() {
  _parent.WaitForAnim(AnimationUtil::ChangeFadeAnim(_controlParam->window, FadeAnimStates::FadeOut), 0, _onFinished);
}

}  // namespace game
