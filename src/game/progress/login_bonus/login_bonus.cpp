/*
 * Runs the day's letter from loading to closing. Once the window has loaded, the post is drawn,
 * its fixed rewards are granted at once and their pictures are gathered in one batch; the window
 * fades in when that batch reports. The next button and the back key go straight to Finish, while
 * the advert button gets there through a question and an advert. Finish fades the window out,
 * saves, and lets the caller know after the fade. `_post` is drawn once and read by every later
 * step.
 */
#include "game/progress/login_bonus/login_bonus.h"

#include "engine/scene/node.h"
#include "game/content/bundles/multi_loader.h"
#include "game/content/bundles/open_screen.h"
#include "game/foundation/dialogs/ask.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/foundation/flow/fsm.h"
#include "game/foundation/screen/animation_util.h"
#include "game/foundation/sound/audio.h"
#include "game/foundation/util/object_manage.h"
#include "game/progress/adverts/video_ads.h"
#include "game/progress/login_bonus/daily_post.h"
#include "game/progress/login_bonus/ui_login_bonus.h"
#include "game/save/user/user_data.h"

namespace game {
namespace {

bool IsCurrency(const BonusParam& reward) {
  return reward.itemType == ItemType::Point || reward.itemType == ItemType::Ticket;
}

}  // namespace

enum class LoginBonusStates { Loading, Disp, Finish };

class LoginBonusFSM final : public FSM<LoginBonusStates> {
 public:
  LoginBonusFSM(int loginDate, WaitingBehaviour& parent, engine::Action onFinished)
      : _parent(parent), _loginDate(loginDate), _onFinished(std::move(onFinished)) {
    FSM_BIND_STATES(Loading, Disp, Finish);
  }

  void Terminate() override { _objMng.Terminate(); }

 private:
  void InitLoading();
  // The Exec methods are empty because callbacks and buttons move this machine on, not the passing
  // of frames.
  void ExecLoading() {}
  // The key is taken only once the window is open, so a press during loading does not reach this
  // screen.
  void InitDisp() { AndroidBackKey::Add(Bind(&LoginBonusFSM::OnFinishButton)); }
  void ExecDisp() {}
  void InitFinish();
  void ExecFinish() {}

  void OnLoaded(UILoginBonus* screen);
  void ShowLetter() const;
  void GrantAndShowRewards(MultiLoader& icons);
  void ShowReward(UILoginBonusIcon& icon, const BonusParam& reward, const BonusPicture& picture,
                  MultiLoader& icons) const;
  void ShowAmount(engine::SpriteImage& image, engine::Text& text, const BonusParam& reward) const;
  void Open();
  void OfferExtra();
  void OnAdvertEnded(bool watched);
  void OnFinishButton();

  WaitingBehaviour& _parent;
  int _loginDate;
  engine::Action _onFinished;
  ObjectManage _objMng;
  LoginBonusControlParam _controlParam;
  DailyPost _post;
};

void LoginBonusFSM::InitLoading() {
  OpenScreen<UILoginBonus>("ui_login_bonus", "UILoginBonus", Bind(&LoginBonusFSM::OnLoaded));
}

void LoginBonusFSM::OnLoaded(UILoginBonus* screen) {
  // Drawn before the screen is checked, because the rewards are due either way. Drawing can note
  // the letter in the save, so it happens once for each load.
  _post = DailyPost::Draw(_loginDate);
  if (!screen) {
    // The day has been counted, so its gifts are given even without their letter.
    for (const BonusParam& reward : _post.rewards) GrantBonus(reward);
    UserData::DoAutoSave();
    // Reports directly instead of going through Finish, whose fade needs the window's animator.
    return _onFinished();
  }

  _objMng.Add(screen->GetNode());
  _controlParam = screen->ControlParam;
  AnimationUtil::ChangeFadeAnim(_controlParam.root, FadeAnimStates::Init);
  _controlParam.nextButton->onClick.Add(Bind(&LoginBonusFSM::OnFinishButton));
  _controlParam.cmButtonText->SetTextId("LoginBonus_Popup_Finish");
  _controlParam.cmButton->onClick.Add(Bind(&LoginBonusFSM::OfferExtra));
  ShowLetter();

  MultiLoader icons;
  GrantAndShowRewards(icons);
  // Hiding the button also keeps OnAdvertEnded, which reads `_post.extra` without a check, out of
  // reach on days with no extra.
  _controlParam.cmButton->GetNode().SetActive(_post.extra.has_value());
  if (_post.extra) ShowAmount(*_controlParam.cmIcon->priceIcon, *_controlParam.cmIcon->priceText, *_post.extra);
  // Hooked before Start, so that the end of the batch cannot be missed.
  icons.OnLoaded(Bind(&LoginBonusFSM::Open));
  icons.Start();
}

void LoginBonusFSM::ShowLetter() const {
  for (size_t i = 0; i < _controlParam.bgList.size(); ++i)
    _controlParam.bgList[i]->SetActive(i == static_cast<size_t>(_post.design));
  // For the other font the text simply keeps the one it was built with.
  if (_post.font == LetterFontType::Father) _controlParam.msgText->SetOwnFont(_controlParam.fatherFont);
  _controlParam.msgText->SetText(_post.message);
}

void LoginBonusFSM::GrantAndShowRewards(MultiLoader& icons) {
  size_t shown = 0;
  for (const BonusParam& reward : _post.rewards) {
    // Granting comes before the check for a free place: with three places and four rewards, all
    // four are given and three are shown. A reward that does not exist takes no place.
    const std::optional<BonusPicture> picture = GrantBonus(reward);
    if (!picture || shown == _controlParam.positions.size()) continue;

    engine::Node& place = *_controlParam.positions[shown++];
    place.SetActive(true);
    ShowReward(Instantiate(*_controlParam.icon, &place), reward, *picture, icons);
  }
}

void LoginBonusFSM::ShowReward(UILoginBonusIcon& icon, const BonusParam& reward, const BonusPicture& picture,
                               MultiLoader& icons) const {
  icon.GetNode().SetActive(true);
  icon.itemGroup->SetActive(!IsCurrency(reward));
  icon.priceGroup->SetActive(IsCurrency(reward));
  // Points and tickets leave here, as they have no asset to load.
  if (IsCurrency(reward)) return ShowAmount(*icon.priceIcon, *icon.priceText, reward);

  icon.itemCount->SetText(engine::Format("x{0}", reward.count));
  // Bound through the icon, since the callback writes to it by reference. If the picture fails to
  // load, the icon keeps the sprite it had.
  icons.Load<engine::Sprite>(picture.bundle, picture.asset, icon.Bind([&icon](std::shared_ptr<engine::Sprite> sprite) {
    if (sprite) icon.itemIcon->sprite = sprite;
  }));
}

// Serves both the reward icons and the advert's icon. The cast turns a negative kind into a huge
// number, so one test covers both ends: with three sprites, kind 2 takes the last, while 3 and -1
// leave the image as it was.
void LoginBonusFSM::ShowAmount(engine::SpriteImage& image, engine::Text& text, const BonusParam& reward) const {
  text.SetText(std::to_string(reward.count));
  if (reward.itemType == ItemType::Point) image.sprite = _controlParam.moneySprite;
  if (reward.itemType == ItemType::Ticket && static_cast<size_t>(reward.itemId) < _controlParam.ticketSprites.size()) {
    image.sprite = _controlParam.ticketSprites[reward.itemId];
  }
}

void LoginBonusFSM::Open() {
  AnimationUtil::ChangeFadeAnim(_controlParam.root, FadeAnimStates::FadeIn);
  Audio::PlaySE(Audio::SystemSE().openLoginBonus);
  SetNextState(States::Disp);
}

// Answering no leaves the letter open.
void LoginBonusFSM::OfferExtra() {
  AskYesNo(TextData::GetText("LoginBonus_CM_Popup"), Bind([this](bool yes) {
             if (yes) CVideoAds::ShowRewardedVideoAd(Bind(&LoginBonusFSM::OnAdvertEnded));
           }));
}

void LoginBonusFSM::OnAdvertEnded(bool watched) {
  // Granted before the change of state, so that the save in InitFinish includes it. An advert
  // broken off grants nothing but still closes the letter.
  if (watched && IsCurrency(*_post.extra)) GrantBonus(*_post.extra);
  OnFinishButton();
}

void LoginBonusFSM::OnFinishButton() {
  SetNextState(States::Finish);
  AndroidBackKey::Remove(Bind(&LoginBonusFSM::OnFinishButton));
}

void LoginBonusFSM::InitFinish() {
  _parent.WaitForAnim(AnimationUtil::ChangeFadeAnim(_controlParam.root, FadeAnimStates::FadeOut), 0, _onFinished);
  UserData::DoAutoSave();
  Audio::PlaySE(Audio::SystemSE().closeLoginBonus);
}

std::unique_ptr<FSMBase> LoginBonus::CreateFSM() {
  // Date and callback are copied here, so changing them on the component afterwards has no effect.
  return std::make_unique<LoginBonusFSM>(LoginDate, *this, OnFinished);
}

}  // namespace game
