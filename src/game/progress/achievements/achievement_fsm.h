#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "game/content/master/achievement_param.h"
#include "game/content/params/reward_params.h"
#include "game/foundation/flow/fsm.h"
#include "game/foundation/flow/waiting_behaviour.h"
#include "game/foundation/util/object_manage.h"
#include "game/progress/achievements/ui_achievement.h"

namespace game {

enum class AchievementStates { Loading, Tutorial, Notify, Disp, Finish };

class AchievementFSM final : public FSM<AchievementStates> {
 public:
  AchievementFSM(WaitingBehaviour& parent, engine::Action onFinished);

  void Terminate() override { _objMng.Terminate(); }

 private:
  using Record = std::shared_ptr<const AchievementParam>;

  struct Entry {
    Record record;
    engine::Ref<UIAchievementIcon> icon;
  };

  // Opening and closing: achievement_fsm.cpp.
  void InitLoading();
  void ExecLoading() {}
  void InitTutorial();
  void ExecTutorial() {}
  void InitNotify();
  void ExecNotify() {}
  void InitDisp();
  void ExecDisp() {}
  void InitFinish();
  void ExecFinish() {}
  void OnLoaded(UIAchievementParam* screen);
  void InitializeUI();
  void ListenToBackKey(bool listen);
  void OnBackButton();

  // The pages: achievement_fsm_pages.cpp.
  void SortIntoPages();
  void SetPage(int page);
  void BuildIcons();
  void RefreshTabMark(int page) const;
  void UpdateCursorPosition(int next, bool force);
  engine::Ref<UIAchievementIcon> IconAt(int page, int index) const;
  void ShowDetails(const AchievementParam& record) const;
  void ClearDetails() const;
  void OnItemButton(int target);

  // The owner's level: achievement_fsm_level.cpp.
  /// Shows the level as it stands. True at the highest.
  bool RefleshPlayerPoint() const;
  /// Runs the gauge towards what has been earned, as far as the next level.
  void UpdatePlayerPoint();
  /// The three amounts count from the start of the level.
  engine::Routine DoRefleshPlayerPoint(int lv, float oldExp, float targetExp, float nextExp, engine::Action onFinish);
  void LevelUp(const PlayerPointParam& current, const PlayerPointParam& next);
  void PlayerLevelUpEvent(const PlayerPointParam& prev, const PlayerPointParam& next);
  void OnRewardBackButton();
  void OfferAdvert();
  void OnAdvertEnded(bool watched);
  engine::Routine WaitForADTime();

  WaitingBehaviour& _parent;
  engine::Action _onFinished;
  ObjectManage _objMng;
  engine::Ref<UIAchievementParam> _controlParam;
  engine::Ref<engine::AudioSource> SEAudioSource;

  int _page = -1;
  int _prevPage = -1;
  int _cursorPos = 0;
  std::array<std::vector<Record>, UIAchievementParam::kPageCount> _masterData;
  std::array<std::vector<Entry>, UIAchievementParam::kPageCount> _achievementList;  ///< Built when first shown.

  bool _isGaugeRunning = false;
  bool _isLevelUpShown = false;
};

}  // namespace game
