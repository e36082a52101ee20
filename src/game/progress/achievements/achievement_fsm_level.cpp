/*
 * Turns earned points into owner levels and offers an advert that grants more. Points wait in
 * `playerTargetExp`, while `playerExp` holds what has been shown and rewarded; `UpdatePlayerPoint`
 * moves the second towards the first by at most one level a run. A run that reaches the next level
 * grants its prizes and opens the popup, and closing the popup starts the next run.
 * `_isGaugeRunning` and `_isLevelUpShown` keep these steps from overlapping. The countdown to the
 * next advert is a routine of its own.
 */
#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/core/log.h"
#include "engine/core/wall_clock.h"
#include "game/content/params/game_param.h"
#include "game/foundation/dialogs/ask.h"
#include "game/foundation/flow/android_back_key.h"
#include "game/foundation/sound/audio.h"
#include "game/progress/achievements/achievement_fsm.h"
#include "game/progress/adverts/video_ads.h"
#include "game/save/clock_span.h"
#include "game/save/table_lookup.h"
#include "game/save/user/user_data.h"

namespace game {

using engine::Format;
using engine::Routine;

namespace {

// Sets the length of a run: going from 30 to 90 points takes about 3 seconds.
constexpr float kGaugePointsPerSecond = 20;
constexpr float kPopupHeightForOne = 677;
constexpr float kPopupHeightForTwo = 916;

/// Indexes of the popup's pictures and texts.
enum Prize { kBones, kRoom };
constexpr const char* PLAYER_POINT_ITEM_ARRAY[] = {"PlayerPoint_Bone", "PlayerPoint_Room"};

// Finds the first level that asks for more than `exp` and steps back one, so the table must be
// sorted by `exp` and hold at least one row. With levels at 0, 100 and 250, both 100 and 249
// points give the second. Points below the first row give the first level.
const PlayerPointParam& LevelAt(int exp) {
  const auto& levels = GameParam::PlayerPointParam().Params();
  const auto above = std::ranges::upper_bound(levels, exp, {}, &PlayerPointParam::exp);
  return above == levels.begin() ? levels.front() : *std::prev(above);
}

/// Null at the highest level.
const PlayerPointParam* LevelAfter(const PlayerPointParam& level) {
  // Looks for the number `lv + 1`, so a gap in the numbering would end the climb there as if at
  // the highest level.
  return FindRow(GameParam::PlayerPointParam().Params(), level.lv + 1, &PlayerPointParam::lv);
}

UserSaveData& Owner() { return UserData::GetUserData().data; }

}  // namespace

bool AchievementFSM::RefleshPlayerPoint() const {
  const UIAchievementParam& ui = *_controlParam;
  const PlayerPointParam& current = LevelAt(Owner().playerExp);
  const PlayerPointParam* next = LevelAfter(current);
  ui.playerLevel->SetText(std::to_string(current.lv));
  if (!next) {
    ui.playerPoint->fillAmount = 1;
    ui.playerExp->SetTextId("PlayerPoint_MAX");
    return true;
  }

  // Both amounts count from the start of the level: 130 points between levels at 100 and 250 show
  // as 30/150, with the gauge at 0.2.
  const int gained = Owner().playerExp - current.exp;
  const int needed = next->exp - current.exp;
  ui.playerPoint->fillAmount = static_cast<float>(gained) / static_cast<float>(needed);
  ui.playerExp->SetText(Format("{0}/{1}", gained, needed));
  return false;
}

void AchievementFSM::UpdatePlayerPoint() {
  // A run and a popup each look again when they end, so no level is ever granted twice.
  if (_isGaugeRunning || _isLevelUpShown) return;

  const bool isHighest = RefleshPlayerPoint();
  // Below the highest level the key stays off until the gauge has caught up with the points or the
  // last level is reached.
  ListenToBackKey(isHighest);
  if (isHighest) return;

  // Taken as copies, since `arrive` holds them until the run ends, which can be many frames after
  // this method returns.
  const PlayerPointParam current = LevelAt(Owner().playerExp);
  const PlayerPointParam next = *LevelAfter(current);
  // One run stops at the next level. With levels at 100, 250 and 500, going from 80 to 300 takes
  // three runs, to 100, 250 and 300, with a popup after each of the first two.
  const int goal = std::min(Owner().playerTargetExp, next.exp);
  const engine::Action arrive = Bind([=, this] {
    if (goal == next.exp) return LevelUp(current, next);
    // Also reached when there was nothing to earn: `goal` then equals `playerExp`, and what
    // remains is to listen to the back key again.
    Owner().playerExp = goal;
    ListenToBackKey(true);
  });
  const auto within = [&](int exp) { return static_cast<float>(exp - current.exp); };
  _parent.StartRoutine(
      DoRefleshPlayerPoint(current.lv, within(Owner().playerExp), within(goal), within(next.exp), arrive));
}

Routine AchievementFSM::DoRefleshPlayerPoint(int lv, float oldExp, float targetExp, float nextExp,
                                             engine::Action onFinish) {
  const UIAchievementParam& ui = *_controlParam;
  engine::Node& skip = ui.SkipButton->GetNode();
  _isGaugeRunning = true;
  skip.SetActive(true);
  ui.playerLevel->SetText(std::to_string(lv));

  // The sound rises with the gauge, so it starts as far in as the gauge is filled.
  SEAudioSource->clip = Audio::SystemSE().snd_se_0039;
  // At 50 of 200 points, for example, an 8 second clip starts 2 seconds in.
  if (SEAudioSource->clip) SEAudioSource->Play(oldExp / nextExp * SEAudioSource->clip->Length());

  // A skip ends the loop early, and the lines below then finish the run just as if the gauge had
  // arrived.
  for (float exp = oldExp; exp < targetExp && skip.IsActive(); exp += kGaugePointsPerSecond * engine::Time::Delta()) {
    ui.playerPoint->fillAmount = exp / nextExp;
    ui.playerExp->SetText(Format("{0:f0}/{1:f0}", exp, nextExp));
    co_await engine::NextFrame();
  }

  // Comes before the redraw, which reads the `playerExp` stored here. After a level-up the gauge
  // therefore shows the new level from its start.
  onFinish();
  RefleshPlayerPoint();
  skip.SetActive(false);
  SEAudioSource->Stop();
  _isGaugeRunning = false;
  // Points may have come in during the run, whose goal was fixed at its start. After a level-up
  // this call does nothing, because the open popup starts the next run when it closes.
  if (Owner().playerExp < Owner().playerTargetExp) UpdatePlayerPoint();
}

void AchievementFSM::LevelUp(const PlayerPointParam& current, const PlayerPointParam& next) {
  // Set to the threshold and not to the target, so that points beyond it are left for the next
  // run.
  Owner().playerExp = next.exp;
  Owner().gachaBone += next.bone;
  Owner().roomExpandCount += next.room;
  for (int i = 0; i < next.room; ++i) UserData::AddRoomData(-1);
  PlayerLevelUpEvent(current, next);
  engine::LogInfo("プレイヤーポイント：{0}、ガチャ骨：{1}、ルーム数：{2}", Owner().playerExp, Owner().gachaBone,
                  Owner().roomExpandCount);
}

void AchievementFSM::PlayerLevelUpEvent(const PlayerPointParam& prev, const PlayerPointParam& next) {
  const UIAchievementParam& ui = *_controlParam;
  ui.PrevLevelText->SetText(std::to_string(prev.lv));
  ui.NextLevelText->SetText(std::to_string(next.lv));

  // Prizes fill the slots from the first without gaps, so a level that gives only a room shows it
  // in slot 0, with the picture for `kRoom`.
  size_t filled = 0;
  const auto show = [&](Prize prize, const std::string& text) {
    ui.RewardPopItemImages[filled]->sprite = ui.RewardPopItemSprites[prize];
    ui.RewardPopItemTexts[filled++]->SetText(text);
  };
  if (next.bone > 0) show(kBones, TextData::GetText(PLAYER_POINT_ITEM_ARRAY[kBones]));
  if (next.room > 0) show(kRoom, TextData::Format(PLAYER_POINT_ITEM_ARRAY[kRoom], Owner().roomExpandCount + next.room));
  for (size_t slot = 0; slot < ui.RewardPopItems.size(); ++slot) ui.RewardPopItems[slot]->SetActive(slot < filled);
  if (filled > 0)
    ui.RewardPopGroup2->SetSize({ui.RewardPopGroup2->Size().x, filled > 1 ? kPopupHeightForTwo : kPopupHeightForOne});

  _isLevelUpShown = true;
  AnimationUtil::ChangeFadeAnim(ui.RewardPopGroup, FadeAnimStates::FadeIn);
  Audio::PlaySE(Audio::SystemSE().snd_se_0040);
  AndroidBackKey::Add(Bind(&AchievementFSM::OnRewardBackButton));
}

void AchievementFSM::OnRewardBackButton() {
  // The popup's button and the back key both lead here, and the flag lets just the first press
  // through. It must be down before `UpdatePlayerPoint` below, which returns at once while it is
  // set.
  if (!std::exchange(_isLevelUpShown, false)) return;
  AndroidBackKey::Remove(Bind(&AchievementFSM::OnRewardBackButton));
  AnimationUtil::ChangeFadeAnim(_controlParam->RewardPopGroup, FadeAnimStates::FadeOut);
  Audio::PlaySE(Audio::SystemSE().back);
  UpdatePlayerPoint();
}

void AchievementFSM::OfferAdvert() {
  // Off during the question and the advert. A refusal or an unfinished advert turns it on again;
  // after a watched one `UpdatePlayerPoint` decides.
  ListenToBackKey(false);
  AskYesNo(TextData::GetText("PlayerPointAD_Confirm"), Bind([this](bool yes) {
             yes ? CVideoAds::ShowRewardedVideoAd(Bind(&AchievementFSM::OnAdvertEnded)) : ListenToBackKey(true);
           }));
}

void AchievementFSM::OnAdvertEnded(bool watched) {
  if (!watched) return ListenToBackKey(true);

  UserDataAccessor& user = UserData::GetUserData();
  user.AddPlayerPoint(_controlParam->rewardAdValue);
  user.SetPlayerExpFromADLimitTime(
      engine::WallClock::UtcNow().AddSeconds(static_cast<double>(_controlParam->waitTime.TotalSeconds())));
  // Started after the new limit is stored, or the routine would find no time left and open the
  // offer again.
  _parent.StartRoutine(WaitForADTime());
  UpdatePlayerPoint();
}

Routine AchievementFSM::WaitForADTime() {
  const UIAchievementParam& ui = *_controlParam;
  const auto offer = [&ui](bool open) {
    ui.rewardAD->SetInteractable(open);
    ui.rewardADGroup->alpha = open ? 1 : 0;
    ui.rewardADLimitTimeGroup->alpha = open ? 0 : 1;
  };
  const auto secondsLeft = [] {
    return UserData::GetUserData().PlayerExpFromADLimitTime().SecondsSince(engine::WallClock::UtcNow());
  };

  offer(false);
  while (secondsLeft() > 0) {
    // Fractions of a second are dropped: 3725.9 seconds left show as 01:02:05.
    const ClockSpan left = ClockSpan::Of(static_cast<std::int64_t>(secondsLeft()));
    ui.rewardADLimitTime->SetText(Format("{0:D2}:{1:D2}:{2:D2}", left.hours, left.minutes, left.seconds));
    co_await engine::NextFrame();
  }
  offer(true);
}

}  // namespace game
