#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/play/disc/catch_toy_player_flying_disk.h"
#include "game/play/toys/catch_object_toy.h"
#include "game/play/toys/throw_menu.h"

namespace engine {
class Button;
}  // namespace engine

namespace game {

class CatchToyCamera;
class CatchToyPlayer_FlyingDisk;
class FlyingDiskGameCommandOwner;
class FlyingDiskManager;
class LongTapButton;
class UIOperationGuide;

/// The menu of flying-disc play. Like the throw menu it owns no play: its buttons write into the disc thrower's
/// command block and `NextAction`, and the thrower's callbacks move it between its groups. It adds the displays of
/// disc play: the flight distance, the result of each catch with a short popup, and for the competition a count-down
/// and the remaining time. The back key always belongs to the group that shows.
class DiscMenuController : public ThrowMenu<DiscIconParam, CatchToyPlayer_FlyingDisk> {
 public:
  static constexpr std::array<const char*, 4> TAB_TEXT_ID_LIST = {"Disc_Category00", "Disc_Category01",
                                                                  "Disc_Category02", "Disc_Category03"};
  /// Indexed by `CatchObjectToy::RESULTTYPE`.
  static constexpr std::array<const char*, 3> RESULT_TYPE = {"ResultType_Excellent", "ResultType_Success",
                                                             "ResultType_Failed"};
  /// Indexed by the distance class.
  static constexpr std::array<const char*, 5> CLASS_TEXT_ID_LIST = {"Disc_Class0", "Disc_Class1", "Disc_Class2",
                                                                    "Disc_Class3", "Disc_Class4"};
  static constexpr int CONVENTION_DISC_ID = 21;   ///< The prize disc of class 0; class k's is 21 + k.
  static constexpr float DISP_GREAT_TIME = 1;     ///< Seconds that the result popup stays.
  static constexpr float DISP_ADDPOINT_TIME = 1;  ///< Seconds that the added score stays.

  void Declare(engine::Fields& fields) override;

  /// The disc to select first; -1 for the default.
  int FirstSelectedId = -1;
  /// The competition menu; set by `SelectDiskClass` before the menu starts.
  bool Convention = false;

  void SelectDiskClass(int discClass) {
    Convention = true;
    _discClass = discClass;
  }
  /// Metres, shown with two decimals, with the distance class of a catch when it is above 0.
  void SetDistance(float metres);
  void DispResultType(CatchObjectToy::RESULTTYPE result);
  void DispGreat();
  void StartCountDown();
  void SetTimer(float seconds);
  /// With true the time-up shows and the play buttons go; with false the time-up and the play displays go.
  void DispTimeUp(bool show);
  /// The time-up goes, if it still shows, as the result comes.
  void HideTimeUp();
  /// Shows the result button; called once the result has been shown and booked.
  void InitResultState(bool closing);

  /// False opens the item window, true closes it back to the top buttons.
  void SwitchFade(bool fade);
  void FinishThrowMode();
  /// A group that comes in at its own time and goes when the menu closes.
  void FadeOutWithMenu(engine::Ref<engine::Node> group) { _closingGroups.push_back(group); }
  void InitTopState();
  void InitThrowState() override;
  bool IsGame() const { return _isGame; }

  static std::string DistanceText(float metres);
  static std::string TimerText(float seconds);

 protected:
  void Start() override;
  void Update() override;
  bool TabFilterFunc(const DiscIconParam& icon, int tab) const override;
  engine::Routine FinishModeRoutine() override;
  const std::vector<ToySaveData>& OwnedToys() const override;
  void InitIconList() override;
  /// The distance, the time limit, the count-down and the result's displays as they begin, and the menu fading in.
  void ReadyDisplays();
  void SetTexts();
  /// The thrower, the camera and the competition's manager among the parents; the thrower's commands start empty.
  void FindPlay();
  void WireButtons();
  FlyingDiskGameCommandOwner* GameManager() const;
  engine::Routine PopupRoutine(engine::Ref<engine::Node> popup, float seconds);

  void OnSelectButton() override;
  void FadeWindow() override;
  void OnThrowReleased() override;
  void OnThrowBackButton() override;
  void OnResultButton();
  void OnFoulEvent();
  void OnFinishDialog();
  void OnFinishDialogBack();

  void DisplayCameraButton(bool enable);
  void InitWindowState();
  void InitReceiveState(bool isStroke);

  engine::Ref<engine::Node> _gameButton;
  engine::Ref<engine::Node> _countDown;
  int _discClass = 0;
  engine::Ref<engine::Text> _distanceText;
  /// Optional: the distance class of the last catch, under the distance.
  engine::Ref<engine::Text> _distanceClassText;
  engine::Ref<engine::Node> _distance;
  engine::Ref<engine::Node> _grade;
  std::vector<engine::Ref<engine::Animator>> _resultType;
  std::vector<engine::Ref<engine::Text>> _resultTypeText;
  int _catchResult = 0;
  engine::Ref<engine::Text> _timeLimitText;
  engine::Ref<engine::Node> _timeLimit;
  float _timeSpan = 0;
  engine::Ref<engine::Node> _timeUp;
  engine::Ref<engine::Text> _textTimeup;
  engine::Ref<engine::Text> _textStart;
  engine::Ref<engine::Node> _operationGuideGroup;
  engine::Ref<engine::Node> _resultButtonGroup;
  engine::Ref<engine::Button> _resultBackButton;

  engine::Ref<FlyingDiskManager> _diskManager;
  /// The competition's manager among the parents, which receives the player's exit from the result.
  engine::Ref<engine::Component> _gameManager;
  bool _isGame = false;
  engine::Routine _gradeRoutine;
  std::vector<engine::Ref<engine::Node>> _closingGroups;
};

}  // namespace game
