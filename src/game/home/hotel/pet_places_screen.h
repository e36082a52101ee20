#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "game/foundation/flow/waiting_behaviour.h"
#include "game/home/hotel/pet_preview.h"
#include "game/home/hotel/place_views.h"

namespace game {

/// What the hotel and the foster screen share: an overview of home and hotel, a window to pick a place in either, with
/// a preview of its pet, and the reload of the room once the pets may have moved. Each screen adds its own steps, and
/// numbers them after `none` and `top`.
class PetPlacesScreen : public WaitingBehaviour {
 public:
  enum Column { kHome, kHotel };

  static constexpr const char* MyHomeRoom_name[] = {"MyHome_RoomName_A", "MyHome_RoomName_B", "MyHome_RoomName_C"};
  static constexpr const char* HotelRoom_name[] = {"FriendHotel_RoomName_A", "FriendHotel_RoomName_B",
                                                   "FriendHotel_RoomName_C", "FriendHotel_RoomName_D",
                                                   "FriendHotel_RoomName_E", "FriendHotel_RoomName_F"};

  void Declare(engine::Fields& fields) override;

 protected:
  using Pet = PetPreview::Pet;

  /// Input is blocked.
  static constexpr int none = 0;
  /// The overview takes input.
  static constexpr int top = 1;

  /// One step that picks a place in a column; its cursor belongs to the screen.
  struct Pick {
    int state = none;
    Column column = kHome;
    int* cursor = nullptr;
    engine::Action decide;
    engine::Action back;
  };

  /// Null for an empty place.
  static Pet PetAt(Column column, int place);
  static int RoomIdAt(int place);

  void Open(std::string_view noticeId, engine::Action finish);

  /// The overview's column has been chosen: answers with `RefuseColumn` or `AcceptColumn`.
  virtual void DecideColumn(Column column) = 0;
  /// Shows the error, then the overview again.
  void RefuseColumn(std::string_view errorId);
  /// Shows the notice of the next step, then runs `open`.
  void StepAfterNotice(int nextState, std::string_view noticeId, engine::Action open);

  /// Destroys the room's own pets: the screen will load the room again when it closes.
  void BeginPicking();
  /// Shows the window of the pick with its cursor's pet.
  void OpenPick(Pick pick);
  /// Refuses the place under the cursor when it is empty, and then gives null.
  Pet RequirePet();
  /// No returns to the pick. `afterYes` marks a question that follows a yes, whose sound has been played.
  void Ask(const std::string& question, engine::Action onYes, bool afterYes = false);
  /// Back to the overview as it is now, with the sound of a cancel when asked.
  void BackToTop(bool withCancel);

  int nowState = none;
  int topSelect = -1;  ///< The column chosen in the overview, or -1.
  int nowMyHomeFriends = 0;
  int nowHotelFriends = 0;
  bool isReloadRoom = false;

 private:
  void Start() override;

  void ListenBackKey(bool listen);
  void FadeTo(const engine::Ref<engine::Animator>& shown);
  void CreateParticle(engine::Node& target, float scale) const;
  void Refuse(std::string_view errorId, int resume);
  void OnBackKey();

  void openWindow();
  void reloadTop();
  void onTopSelect(Column column);
  void onTopDecide();
  void onTopBack();

  void PreviewCursor(engine::Action then);
  void SetUpIcons();
  void OnPickSelect(int place);
  void OnPickDecide();

  void finishPlaces();
  void ToNextRoom(int roomId) const;

  const std::vector<engine::Ref<HotelStatusParam>>& Rows(Column column) const;
  const std::vector<engine::Ref<HotelSelectIcon>>& Icons(Column column) const;
  const engine::Ref<engine::Node>& Frame(Column column) const;
  const engine::Ref<engine::Animator>& WindowAnim(Column column) const;

  engine::Ref<engine::Animator> _topWindowAnim, _myhomeWindowAnim, _hotelWindowAnim;
  std::vector<engine::Ref<HotelStatusParam>> _myHomeList, _hotelList;
  engine::Ref<engine::Node> _myHomeSelectObject, _hotelSelectObject;
  std::vector<engine::Ref<engine::Button>> _topSelectButton;  ///< Home, then hotel.
  engine::Ref<engine::Button> _topDecideButton, _topBackButton;
  std::vector<engine::Ref<HotelSelectIcon>> _selectHotelIcon;
  engine::Ref<engine::Button> _hotelDecideButton, _hotelBackButton;
  std::vector<engine::Ref<HotelSelectIcon>> _selectMyHomeIcon;
  std::vector<std::shared_ptr<engine::Sprite>> _spriteMyHomeIcon;  ///< By theme id; the first is for a locked room.
  engine::Ref<engine::Button> _myhomeDecideButton, _myhomeBackButton;
  engine::Ref<engine::Node> _loadingObject;
  std::shared_ptr<engine::Template> _particleTemplate;
  engine::Ref<engine::RawImage> _AnimalImage;

  std::optional<PetPreview> _preview;
  Pick _pick;
  engine::Ref<engine::Animator> _shownWindow;
  int nowRoomCursor = 0;  ///< Where the room on screen was when the screen opened.
  engine::Action finishAction;
};

}  // namespace game
