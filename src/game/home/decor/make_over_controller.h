#pragma once

#include <array>
#include <vector>

#include "game/home/decor/change_theme_icon.h"
#include "game/home/decor/decor_payment.h"
#include "game/home/decor/room_change_util.h"
#include "game/menus/windows/multi_sprite.h"

namespace game {

/// The pattern window: a tab for each surface, its four patterns, and the payment page. It changes neither the room
/// nor the player's money; it tells its owner, and posts `UI_OnOutMakeOverUI` when it has closed.
class MakeOverController final : public engine::Component {
 public:
  using Target = RoomChangeUtil::Target;
  enum class State { Window, Preview, Payment, Finish };

  static constexpr int PATTERN_CNT = 4;
  static constexpr int kSurfaceCount = 3;

  void Declare(engine::Fields& fields) override;

  /// Before it starts: the room model, and the pattern in use on each surface.
  void SetItem(int roomId, std::vector<int> patternIds);

  engine::Callback<void(Target, int id, bool isNew)> OnChangedTarget;
  /// The surface is left, and should show its own pattern again.
  engine::Callback<void(Target)> OnReturnParentMenu;
  /// Answers whether it was paid for.
  engine::Callback<bool(int id)> OnPurchase;
  engine::Action _onStartFinish;

 private:
  struct IconParam {
    std::shared_ptr<const RoomPatternParam> pattern;
    bool buyable = false;
    bool isNew = false;
  };

  void Start() override;

  void ListPatterns();
  /// Null where the player's list has no pattern for that tile.
  IconParam* IconAt(int position);
  void Redraw();
  void SetState(State state);

  void OpenSurface(int surface);
  void OnSurfaceButton(int surface);
  void MoveTo(int position);
  void OnIconButton(int position);
  void Decide();
  void Pay();
  void Preview();
  void Back();
  engine::Routine FinishRoutine();

  engine::Ref<engine::Animator> _window, _previewGroup;
  engine::Ref<DecorPayment> _payment;
  std::array<engine::Ref<engine::Button>, kSurfaceCount> _surfaceButtons;
  std::array<engine::Ref<ChangeThemeIcon>, PATTERN_CNT> _icons;
  engine::Ref<engine::Text> _name, _description;
  engine::Ref<engine::Button> _decideButton, _cancleButton, _previewButton, _previewBackButton;
  MultiSprite _sprites;

  State _state = State::Window;
  int _roomId = 1;
  std::vector<int> UsedItem;
  std::vector<IconParam> _iconParamList;  ///< Surface by surface.
  int _surface = static_cast<int>(Target::WallPaper);
  int _position = 0;
};

}  // namespace game
