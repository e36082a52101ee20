/*
 * Runs the theme window as a state machine whose states each have their own Init and Exec steps,
 * and for Loading and Window a Fin step as well. The machine does not stand alone: it holds a
 * reference to the DecorScreen that hosts it, reports to that screen when loading ends, and hands
 * it the long routines of the last two states to run. The window's widgets sit in a component of
 * their own, which the machine reaches through a Ref.
 */
#pragma once

#include <array>
#include <vector>

#include "game/content/download/download_timing.h"
#include "game/foundation/flow/fsm.h"
#include "game/foundation/flow/fsm_host.h"
#include "game/home/decor/change_theme_icon.h"
#include "game/home/decor/decor_payment.h"
#include "game/home/decor/decor_screen.h"
#include "game/menus/windows/multi_sprite.h"

namespace game {

/// The parts of the theme window.
class ChangeThemeParam final : public engine::Component {
 public:
  // Sizes parentIcons only. The grade icons have their own count of 3, so an index that is valid
  // for one array need not be valid for the other.
  static constexpr int THEME_MAX = 4;

  void Declare(engine::Fields& fields) override;

  engine::Ref<engine::Animator> window, preview;
  engine::Ref<DecorPayment> payment;
  engine::Ref<engine::Text> windowText, name, description;
  engine::Ref<engine::SpriteImage> themeImage;
  std::array<engine::Ref<engine::Button>, THEME_MAX> parentIcons;  ///< By room model.
  std::array<engine::Ref<ChangeThemeIcon>, 3> windowIcons;         ///< By grade.
  engine::Ref<engine::Button> decideButton, backButton;
  MultiSprite sprites;
};

enum class RoomThemeChangeState { Loading, Window, Pay, LoadRoom, Finish };

/// Sells the active room another theme, fetches its content, and loads the room anew.
class RoomThemeChangeFSM final : public FSM<RoomThemeChangeState> {
 public:
  explicit RoomThemeChangeFSM(DecorScreen& parent);

 private:
  // What one grade icon has to show. The shared pointer keeps the theme alive for as long as its
  // entry is listed.
  struct IconParam {
    std::shared_ptr<const RoomThemeParam> theme;
    bool buyable = false;
    bool isNew = false;
    bool selected = false;
  };

  void InitLoading();
  void ExecLoading() {}
  // Tied to the end of Loading rather than its start, so the screen hears of it only when the
  // state is left.
  void FinLoading() { _parent.OnLoaded(); }
  void InitWindow();
  void ExecWindow() {}
  void FinWindow();
  void InitPay();
  void ExecPay() {}
  // The screen runs the routine, and ExecLoadRoom is empty, so nothing in the state's own step
  // polls for the end of the load. InitFinish works the same way.
  void InitLoadRoom() { _parent.StartRoutine(LoadRoomRoutine()); }
  void ExecLoadRoom() {}
  void InitFinish() { _parent.StartRoutine(FinishRoutine()); }
  void ExecFinish() {}

  /// In that state, and not about to leave it.
  bool IsSettledIn(States state) const { return State() == state && NextState() == state; }
  void OnWindowLoaded(engine::Node& window);
  void OnChangeWindow();
  void SetTheme(int index);
  void MoveGrade(int grade);
  void OnGradeButton(int grade);
  void Decide();
  void Pay();
  void Back();

  std::vector<AssetBundleDownloadTermParameter> ContentTerm() const;
  bool CheckStorageSizeBeforePay() const;
  void ApplyTheme(const RoomThemeParam& theme);
  engine::Routine LoadRoomRoutine();
  engine::Routine FinishRoutine();

  // A plain reference, so the screen must outlive the machine.
  DecorScreen& _parent;
  engine::Ref<ChangeThemeParam> _controlParam;
  int _themeIndex = 0;
  int _gradeIndex = 0;
  std::vector<IconParam> _crntParamList;  ///< Of the open model, by grade.
};

class RoomThemeChanger final : public FSMHost<DecorScreen> {
 private:
  // The changer passes itself as the screen, which works because its host base derives from
  // DecorScreen.
  std::unique_ptr<FSMBase> CreateFSM() override { return std::make_unique<RoomThemeChangeFSM>(*this); }
};

}  // namespace game
