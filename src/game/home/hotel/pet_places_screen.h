#pragma once

#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/render/shader.h"
#include "engine/scene/template.h"
#include "engine/ui/raw_image.h"
#include "game/foundation/flow/event_notifier.h"
#include "game/foundation/flow/waiting_behaviour.h"
#include "game/home/hotel/place_views.h"
#include "game/menus/previews/dog_override_display.h"
#include "game/pet/body/animal_loader.h"

namespace game {

class AnimalDataAccessor;
class ChaseAnimal;

/// What the hotel and the foster screen share: the overview of home and hotel, the windows that pick a place in
/// either with a live preview of its pet, and the reload of the room once its pets may have moved. Each screen adds its
/// own steps, and numbers them after `none` and `top`.
class PetPlacesScreen : public WaitingBehaviour {
 public:
  enum Column { kHome, kHotel };

  static constexpr const char* MyHomeRoom_name[] = {"MyHome_RoomName_A", "MyHome_RoomName_B", "MyHome_RoomName_C"};
  static constexpr const char* HotelRoom_name[] = {"FriendHotel_RoomName_A", "FriendHotel_RoomName_B",
                                                   "FriendHotel_RoomName_C", "FriendHotel_RoomName_D",
                                                   "FriendHotel_RoomName_E", "FriendHotel_RoomName_F"};

  void Declare(engine::Fields& fields) override;

 protected:
  /// The title of the overview.
  explicit PetPlacesScreen(std::string_view topWindowNameId) : _topWindowNameId(topWindowNameId) {}

  using Pet = std::shared_ptr<const AnimalDataAccessor>;
  using Select = engine::Callback<void(int)>;

  /// Input is blocked.
  static constexpr int none = 0;
  /// The overview takes input.
  static constexpr int top = 1;

  /// Null for an empty or locked place.
  static Pet PetAt(Column column, int place);
  /// -1 past the rooms.
  static int RoomIdAt(int place);

  /// Shows the opening notice, and the overview once it closes.
  void Open(std::string_view noticeId, engine::Action finish);
  /// Fills the overview, which then takes the back key.
  void reloadTop();

  /// The overview's decide, for a chosen column: each screen answers with `RefuseColumn` or `StepAfterNotice`.
  virtual void DecideColumn(Column column) = 0;
  void RefuseColumn(std::string_view errorId);
  /// Enters the step and shows its notice; `open` runs when it closes.
  void StepAfterNotice(int nextState, std::string_view noticeId, engine::Action open);
  /// The overview's back: each screen closes itself after `LeaveTop`.
  virtual void onTopBack() = 0;
  /// False outside the overview.
  bool LeaveTop();
  /// Ends the screen: the previews go, the room loads again when its pets may have moved, and the completion runs.
  void ClosePlaces();

  void CreateParticle(engine::Node& target, float scale) const;

  /// Shows the pet of that place, loading its model the first time, and then runs `shown`.
  void displayRoomAnimal(int place, engine::Action shown);
  void displayHotelAnimal(int place, engine::Action shown);
  void releaseAllRoomAnimal();
  void releaseAllHotelAnimal();
  void HideAnimalImage() const;

  /// Shows the pet at the cursor, then the column's pick window in place of `shown`: its icons with the cursor, what
  /// its icons and buttons do, and `back` on the back key. Locked rooms take no tap.
  void OpenPickWindow(Column column, const engine::Ref<engine::Animator>& shown, int cursor, Select select,
                      engine::Action decide, engine::Action back);
  /// A tap on an icon of a pick window: the cursor moves there and shows that place's pet. False when it is there
  /// already, which decides.
  bool MoveCursor(Column column, int& cursor, int place);
  /// The effect on the icon that was decided.
  void IconParticle(Column column, int place) const;
  /// The picked place is empty: an error, and the step's back key again once it closes.
  void RefuseEmptyPlace(const engine::Action& back);
  /// The question about the picked pet.
  void Ask(const std::string& question, EventNotifier::Listener answer);
  /// A no to it: the step takes the back key again.
  void Declined(const engine::Action& back);
  /// Leaves a pick window of that column for the overview, and gives the back key back to it.
  void BackToTop(Column column, const engine::Action& back);
  /// Fades one window out and another in.
  void ChangeWindow(const engine::Ref<engine::Animator>& out, const engine::Ref<engine::Animator>& in) const;

  engine::Ref<engine::Animator> _topWindowAnim, _myhomeWindowAnim, _hotelWindowAnim;

  int nowState = none;
  int topSelect = -1;  ///< The column chosen in the overview, or -1.
  int nowMyHomeFriends = 0;
  int nowHotelFriends = 0;
  bool isReloadRoom = false;

 private:
  using Slots = std::vector<engine::Ref<engine::Node>>;

  void Start() override;
  void OnDestroy() override;

  void openHotelWindow();
  void onTopSelect(Column column);
  void onTopDecide();

  void displayAnimal(Slots& slots, Pet animal, int place, engine::Action shown);
  void loadAnimal(Pet animal, engine::Callback<void(engine::Ref<engine::Node>)> loaded);
  void LoadAccessories(Pet animal, engine::Ref<engine::Node> model, engine::Action loaded);
  void finishDisplay(const engine::Ref<engine::Node>& model);
  void releaseAll(Slots& slots);

  void SetUpIcons(Column column, int cursor, const Select& select, const engine::Action& decide,
                  const engine::Action& back);

  const std::vector<engine::Ref<HotelSelectIcon>>& Icons(Column column) const;
  const engine::Ref<engine::Node>& Frame(Column column) const;

  std::string_view _topWindowNameId;
  engine::Ref<engine::Text> _topWindowName, _topWindowButtonText, _topMyHomeName, _topFriendHotelName;
  engine::Ref<engine::Text> _myhomeWindowName, _myhomeWindowButtonText, _hotelWindowName, _hotelWindowButtonText;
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

  DogOverrideDisplay _dogOverDisplay;
  engine::Ref<ChaseAnimal> _animalChaser;
  AnimalUtils::Loader _loader;
  std::shared_ptr<engine::Shader> _cs;  ///< Only while clothes load.
  engine::Ref<engine::Node> _nowAnimal;
  Slots _roomAnimal = Slots(std::size(MyHomeRoom_name));
  Slots _hotelAnimal = Slots(std::size(HotelRoom_name));

  int nowRoomCursor = 0;  ///< Where the room on screen was when the screen opened.
  engine::Action finishAction;
};

}  // namespace game
