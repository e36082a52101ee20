#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "game/home/hotel/pet_preview.h"
#include "game/home/hotel/place_views.h"

namespace game {

/// What the hotel and the foster screen share: an overview of home and hotel, a window to pick a place in either, with
/// a preview of its pet, and the reload of the room once the pets may have moved.
class PetPlacesScreen : public engine::Component {
 public:
  enum Column { kHome, kHotel };

  static constexpr int kHomePlaces = 3;
  static constexpr int kHotelPlaces = 6;

  void Declare(engine::Fields& fields) override;

 protected:
  using Pet = PetPreview::Pet;

  /// A choice among the places of one column.
  struct Pick {
    Column column = kHome;
    int cursor = 0;
    engine::Action decide;
    engine::Action back;  ///< To the overview unless given.
  };

  /// Null for an empty place.
  static Pet PetAt(Column column, int place);
  static int PetCount(Column column);
  static int RoomIdAt(int place);

  void Open(std::string_view noticeId, engine::Action finish);

  /// Answers with `RefuseColumn` or `AcceptColumn`.
  virtual void DecideColumn(Column column) = 0;
  void RefuseColumn(std::string_view errorId);
  void AcceptColumn(std::string_view noticeId, engine::Action decide);

  // For a pick's `decide`, which answers with one of these.

  int Cursor() const { return _pick.cursor; }
  /// Refuses the place when it is empty, and then gives null.
  Pet RequirePet();
  /// No returns to the pick. `afterYes` marks a question that follows a yes, whose sound has been played.
  void Ask(const std::string& question, engine::Action onYes, bool afterYes = false);
  void PickAfterNotice(std::string_view noticeId, Pick pick);

  void OpenPick(Pick pick);
  /// Shows the overview as it is now.
  void ReturnToTop();
  void CancelPick();

 private:
  /// Which window takes input.
  enum class state { none, top, pick };

  struct Window {
    void Declare(engine::Fields& fields);

    engine::Ref<engine::Animator> fade;
    engine::Ref<engine::Button> decide;
    engine::Ref<engine::Button> back;
  };

  struct ColumnView {
    void Declare(engine::Fields& fields);

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Node> frame;
    std::vector<engine::Ref<HotelStatusParam>> rows;
    Window window;
    std::vector<engine::Ref<HotelSelectIcon>> icons;
  };

  void Start() override;

  void SetState(state now);
  void ShowWindow(const Window& shown);
  void CreateParticle(engine::Node& target, float scale) const;
  void Refuse(std::string_view errorId, state resume);
  void OnBack();

  void OpenTopWindow();
  void reloadTop();
  void onTopSelect(Column column);
  void onTopDecide();

  void PreviewCursor(engine::Action then);
  void SetUpIcons();
  void OnPickSelect(int place);
  void OnPickDecide();

  void Finish();
  void ReloadRoom() const;

  Window _top;
  std::array<ColumnView, 2> _columns;
  std::vector<std::shared_ptr<engine::Sprite>> _spriteMyHomeIcon;  ///< By theme id; the first is for a locked room.
  engine::Ref<engine::Node> _loadingObject;
  std::shared_ptr<engine::Template> _particleTemplate;
  engine::Ref<engine::RawImage> _AnimalImage;

  std::optional<PetPreview> _preview;
  state nowState = state::none;
  std::optional<Column> topSelect;
  Pick _pick;
  const Window* _shownWindow = nullptr;
  bool isReloadRoom = false;
  engine::Action finishAction;
};

}  // namespace game
