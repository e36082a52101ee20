#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/content/params/content_release.h"
#include "game/content/params/tutorial_params.h"
#include "game/save/records/animal_color_save_data.h"
#include "game/save/records/item_save_data.h"
#include "game/save/records/save_limits.h"
#include "game/save/records/user_flags.h"
#include "game/save/stream/save_data_accessor.h"

namespace game {

class AnimalDataAccessor;
class RoomDataAccessor;

/// The items that no shop sells. `UserData` completes each list from its table whenever it is read.
struct SpecialItemSaveData {
  std::vector<FoodSaveData> specialFoodDataList;
  std::vector<AccesorySaveData> specialDressDataList;
  std::vector<AccesorySaveData> specialSkirtDataList;
  std::vector<AccesorySaveData> specialHeadAcceDataList;
  std::vector<AccesorySaveData> specialNeckAcceDataList;
  std::vector<AccesorySaveData> specialBodyAcceDataList;
  std::vector<AccesorySaveData> specialGlassAcceDataList;
  std::vector<TrainingSaveData> trainingDataList;
  std::vector<StencilsShapeSaveData> stencilsShapeDataList;
  int specialRoomExpandCount = 0;  ///< Only carried from file to file.
};

/// All that the player has done and owns. A new record is that of a new player.
struct UserSaveData {
  int activeDays = 0;      ///< Days on which the game was played.
  bool isRequest = false;  ///< The player has been asked for a review.

  // The step that each shop has reached; 0 while it is closed.
  int foodShopDogLv = 0;
  int foodShopCatLv = 0;
  int toyShopDogLv = 0;
  int toyShopCatLv = 0;
  int dressShopLv = 0;
  int accessoryShopLv = 0;
  int interiorsShopLv = 0;

  int contentReleaseLvDog = 0;  ///< The highest level that any dog has reached.
  int contentReleaseLvCat = 0;
  ContentReleaseFlag contentReleaseFlag{};
  ContentReleaseFlag contentReleaseNotifyFlag{};  ///< Releases already announced.
  EventFlags eventFlags{};

  std::int64_t getPlayerExpFromADLimitTime = 0;  ///< In ticks. Until then an advert gives no experience.
  int playerExp = 0;                             ///< As far as the achievement screen has shown it.
  int playerTargetExp = 0;                       ///< As earned.
  int gachaBone = 0;                             ///< Colour draws that wait to be made.
  int roomExpandCount = 0;                       ///< Rooms that the player may use beyond the first.

  /// By `AchievementType`. The two distances hold the bits of a float.
  std::vector<int> achievementCounters = std::vector<int>(SaveLimits::SAVE_ACHIEVEMENT_TYPE_CNT);
  /// One bit for each achievement id: it is reached.
  std::vector<int> achievementClearFlags = std::vector<int>(SaveLimits::SAVE_ACHIEVEMENT_FLAG_CNT);
  /// One bit for each achievement id: its new-mark has been shown.
  std::vector<int> achievementDispNewFlags = std::vector<int>(SaveLimits::SAVE_ACHIEVEMENT_FLAG_CNT);

  int discGameLv = 0;  ///< The competition class reached.
  KennelReleaseFlag kennelReleaseFlag{};
  RoomThemeFlag roomThemeFlag{};
  int point = 0;
  std::vector<int> tickets = std::vector<int>(SaveLimits::SAVE_TICKET_TYPE_CNT);  ///< By `TicketType`.

  std::vector<int> loginBonusMessageFlags = std::vector<int>(SaveLimits::SAVE_LOGINBONUS_MESSAGE_TYPE_CNT);
  std::vector<int> loginBonusMessagePrevIds = std::vector<int>(SaveLimits::SAVE_LOGINBONUS_MESSAGE_TYPE_CNT, -1);
  int loginDateCount = 0;

  std::vector<RoomSaveData> roomPatternDataList;
  std::vector<RoomSaveData> roomThemeDataList;
  std::vector<AnimalColorSaveData> animalColorDataList;

  int activeRoomId = 0;
  std::vector<std::shared_ptr<RoomDataAccessor>> roomDatas;  ///< A room's id is its index.
  std::vector<int> hotelAnimals;                             ///< Pet ids, in the order of the hotel's places.
  game::SpecialItemSaveData SpecialItemSaveData;
  std::vector<std::shared_ptr<AnimalDataAccessor>> animalDatas;  ///< In the order of adoption.

  std::vector<FoodSaveData> foodDataList;
  std::vector<ToySaveData> throwToyDataList;
  std::vector<ToySaveData> discDataList;
  std::vector<ToySaveData> featherDataList;
  std::vector<AccesorySaveData> dressDataList;
  std::vector<AccesorySaveData> skirtDataList;
  std::vector<AccesorySaveData> headAcceDataList;
  std::vector<AccesorySaveData> neckAcceDataList;
  std::vector<AccesorySaveData> bodyAcceDataList;
  std::vector<AccesorySaveData> glassAcceDataList;
  std::vector<InteriorSaveData> interiorDataList;
  TutorialType tutorialFlags{};  ///< Tutorials ever shown.

  /// The file's first word and its last two, which have no meaning and are written back as they were read.
  std::array<int, 3> reserved{};

  void Init() { *this = {}; }

  void WriteBytes(DataStream& stream) const;
  /// Throws `FormatError` when the data runs out or holds what the game cannot have written.
  void ReadBytes(std::int32_t loadVersion, DataStream& stream);

  engine::Bytes GetBytes() const;
  static constexpr std::size_t GetSize() { return 0; }
  void SetBytes(std::int32_t loadVersion, Block block);
  /// What play can make of each field, the pets' and the items' included (save/stream/field_limits.h).
  static void Limits(UserSaveData& self, FieldLimiter& limit);
};

}  // namespace game
