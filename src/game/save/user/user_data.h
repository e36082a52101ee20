#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/callback.h"
#include "game/content/master/achievement_param.h"
#include "game/content/params/reward_params.h"
#include "game/save/files/save_data.h"
#include "game/save/pet/animal_data_accessor.h"
#include "game/save/records/reserved_block.h"
#include "game/save/records/user_extra_data.h"
#include "game/save/user/analytics_user_data_accessor.h"
#include "game/save/user/room_data_accessor.h"
#include "game/save/user/user_data_accessor.h"

namespace game {

/// The one entry through which features read and change what the player has. Main thread only.
///
/// Most changes reserve an automatic save, which the main menu carries out. Those that reserve none say so.
class UserData : public SaveLimits {
 public:
  UserData() = delete;

  // Loading and saving.

  /// Replaces the data in memory with a new player's. The save's reservation and lock stay as they are.
  static void Init();
  static bool ExistsFile() { return SaveData::ExistsUserDataFile(); }
  /// Tries the main file, the mirror and the backup. A save reserved by the load or by `onLoaded` is dropped.
  static void LoadAsync(SaveData::ValidateFunc validateFunc, SaveData::OnUserDataLoaded onLoaded);
  /// Writes the main file and the mirror. While saving is locked it reports true at once and writes nothing.
  static void SaveAsync(SaveData::OnDone onSaved = {});
  static void CopyMainToBackupFileAsync(SaveData::OnDone onCopied);
  static void CopyMirrorToBackupFileAsync(SaveData::OnDone onCopied);

  static void ReserveAutoSave();
  /// `DoAutoSave`, if a save is reserved.
  static void DoReserveAutoSave();
  /// Saves now, between `GAME_StartAutoSave` and `GAME_FinishAutoSave`. While locked it only drops the reservation.
  static void DoAutoSave();
  static void LockSave() { _lockSaveAsync = true; }
  static void UnlockSave() { _lockSaveAsync = false; }

  static UserDataAccessor& GetUserData() { return userInfo; }
  static AnalyticsUserDataAccessor& AnalyticsUserData() { return analyticsData; }

  /// The activity under way, by which the pets' needs fall faster or slower.
  static inline PointActionType PlayingAction = PointActionType::None;
  /// The stream through which the user record is written and read.
  static inline DataStream DataStreamTool;

  // Rewards.

  /// What one call of `AddPoints` gave.
  struct AddReward {
    int point = 0;
    TicketType ticketType = TicketType::House;
    int ticketCount = 0;
  };

  /// Rewards an action by the point table's row of `type`, `param0` and `param1`: experience for the pet, points for
  /// the player and, by chance, tickets. `correct` scales all three. An id that names no pet gives nothing.
  static void AddPoints(int targetAnimalId, PointActionType type, int param0, int param1, int likeCount, float correct,
                        AddReward* reward = nullptr);
  static float GetMealResultCorrect(AnimalMealResult result);

  /// True when this is the first victory in the competition class, which then opens the next class.
  static bool AddFirstVictoryFlag(int discClass);
  /// Gives the class's prize disc and answers its id, or -1 when there is no such class.
  static int AppendGameVictoryDisc(int discClass);
  /// Write only: the kind of ticket that the coming competition gives.
  static void GameRewardTicket(TicketType type) { _gameRewardTicket = type; }

  static constexpr std::array GAME_VICTORY_FLAGS = {EventFlags::FirstVictoryBeginner, EventFlags::FirstVictoryAmatuer,
                                                    EventFlags::FirstVictorySemiPro, EventFlags::FirstVictoryPro,
                                                    EventFlags::FirstVictoryMaster};
  static constexpr std::array GAME_VICTORY_DISC_IDS = {21, 22, 23, 24, 25};

  // Achievements. Each report ignores the types of the other two, and no counter passes its type's highest goal.

  static void AddAchievementCount(AchievementType type, int count);
  /// Raises a counter that holds a best value. Reserves no save.
  static void SetAchievementCount(AchievementType type, int count);
  /// Adds to a distance.
  static void AddAchivementValue(AchievementType type, float value);
  /// Marks and rewards the type's achievements that `newCount` reaches. Answers the type's highest goal.
  static int CheckAchievement(AchievementType type, int newCount);

  static bool IsCleardAchievement(int id);
  /// Whether it is reached and still bears its new-mark.
  static bool DispNewAchievement(int id);
  /// Takes the new-mark off a reached achievement. Reserves no save.
  static void HideNewAchievement(int id);

  struct AchievementBit {
    std::size_t word;
    int mask;
  };
  static AchievementBit CalcAchievementBitMask(int id);
  static bool IsFloatTypeAchievement(AchievementType type);
  static bool IsSetTypeAchievement(AchievementType type);

  // Pets, rooms and the hotel. None of these reserves a save. A `hotelID` is an index into the hotel's places.

  /// Null when there is no such pet.
  static std::shared_ptr<AnimalDataAccessor> GetAnimalData(int id);
  static int GetNextAnimalDataId();
  /// Adds an empty record for a pet that moves into the room `addTarget`, which becomes the active one; null when
  /// that room is missing or taken. With -1, for the very first pet, it also makes the room and gives the first toys.
  static std::shared_ptr<AnimalDataAccessor> AddAnimalData(int addTarget);
  static std::shared_ptr<RoomDataAccessor> AddRoomData(int animalID);
  static void SetFirstItems();
  /// Null when there is no such room.
  static std::shared_ptr<RoomDataAccessor> GetRoomData(int id);
  /// Rooms that the player may use, made or not.
  static int GetActiveRoomCount();
  static int GetEmptyRoomCount();

  /// Moves a room's pet to the hotel. Answers the number of guests, or -1 when there is no such room.
  static int ToHotelAnimalData(int id);
  /// Moves a guest to a room, whose pet takes its place. Answers the number of guests, or -1 for no such place.
  static int ToRoomHotelAnimalData(int roomID, int hotelID);
  /// Both give a pet away for good. False when there is no pet in that place.
  static bool loseRoomAnimal(int roomID);
  static bool loseHotelAnimal(int hotelID);

  /// In the order in which rooms are shown.
  static std::vector<std::shared_ptr<RoomDataAccessor>> GetRoomDatas();
  /// The pets that live in rooms, in the order of `GetRoomDatas`.
  static std::vector<std::shared_ptr<AnimalDataAccessor>> GetAnimalDatas();
  static std::vector<std::shared_ptr<AnimalDataAccessor>> GetHotelAnimalDatas();
  /// Always one id: that of the active room's pet, or -1.
  static std::vector<int> GetInRoomAnimalIds();
  /// The record of the pet at that place of `GetInRoomAnimalIds`; null where there is none.
  static std::shared_ptr<AnimalDataAccessor> GetInRoomAnimalData(int place = 0);

  // Items. The lists are the live ones, so storing may move their entries: change a copy and store that. A store
  // replaces the entry with the same id, and counts a first ownership for its achievement. `SetRoomThemeData` alone
  // reserves no save.

  static const std::vector<FoodSaveData>& GetFoodDataList();
  static const std::vector<ToySaveData>& GetThrowToyDataList();
  static const std::vector<ToySaveData>& GetDiscDataList();
  static const std::vector<ToySaveData>& GetFeatherDataList();
  static const std::vector<AccesorySaveData>& GetDressDataList();
  static const std::vector<AccesorySaveData>& GetSkirtDataList();
  static const std::vector<AccesorySaveData>& GetNeckAcceDataList();
  static const std::vector<AccesorySaveData>& GetHeadAcceDataList();
  static const std::vector<AccesorySaveData>& GetBodyAcceDataList();
  static const std::vector<AccesorySaveData>& GetGlassAcceDataList();
  static const std::vector<InteriorSaveData>& GetInteriorDataList();
  static const std::vector<RoomSaveData>& GetRoomPatternDataList();
  static const std::vector<RoomSaveData>& GetRoomThemeDataList();

  static void SetFoodData(FoodSaveData data);
  static void SetThrowToyData(ToySaveData data);
  static void SetDiscData(ToySaveData data);
  static void SetFeatherData(ToySaveData data);
  static void SetDressData(AccesorySaveData data);
  static void SetSkirtData(AccesorySaveData data);
  static void SetNeckAcceData(AccesorySaveData data);
  static void SetHeadAcceData(AccesorySaveData data);
  static void SetBodyAcceData(AccesorySaveData data);
  static void SetGlassAcceData(AccesorySaveData data);
  static void SetInteriorData(InteriorSaveData data);
  static void SetRoomPatternData(RoomSaveData data);
  static void SetRoomThemeData(RoomSaveData data);

  // Items that everyone owns. Reading a list first adds whatever its table has and it lacks.

  static const std::vector<FoodSaveData>& GetSpecialFoodDataList();
  static const std::vector<AccesorySaveData>& GetSpecialDressDataList();
  static const std::vector<AccesorySaveData>& GetSpecialSkirtDataList();
  static const std::vector<AccesorySaveData>& GetSpecialNeckAcceDataList();
  static const std::vector<AccesorySaveData>& GetSpecialHeadAcceDataList();
  static const std::vector<AccesorySaveData>& GetSpecialBodyAcceDataList();
  static const std::vector<AccesorySaveData>& GetSpecialGlassAcceDataList();
  static const std::vector<TrainingSaveData>& GetTrainingDataList();
  static const std::vector<StencilsShapeSaveData>& GetStencilsShapeDataList();

  static void SetSpecialFoodData(FoodSaveData data);
  static void SetSpecialDressData(AccesorySaveData data);
  static void SetSpecialSkirtData(AccesorySaveData data);
  static void SetSpecialNeckAcceData(AccesorySaveData data);
  static void SetSpecialHeadAcceData(AccesorySaveData data);
  static void SetSpecialBodyAcceData(AccesorySaveData data);
  static void SetSpecialGlassAcceData(AccesorySaveData data);
  static void SetTrainingData(TrainingSaveData data);
  static void SetStencilsShapeData(StencilsShapeSaveData data);

  // Fur colours. None of these reserves a save.

  using ColorList = std::vector<AnimalColorSaveData>;

  /// Every colour of every dog counts as obtained, and is added first if it is missing.
  static const ColorList& GetAnimalColorDataList();
  static void SetAnimalColorData(AnimalColorSaveData data);
  static void SetAnimalColorNewOff(Animal animal, int typeInAnimal, int colorIndex);
  /// Draws up to `limit` different dog colours that `hadList` lacks: first a breed, then one of its colours.
  static ColorList LotteryAnimalColorInner(int limit, const ColorList& hadList = {});
  /// Draws the colours of the first adoption into `FirstAnimalColorLotteryResult`.
  static void LotteryAnimalColorFirst(int count);
  static void LotteryAnimalColorAppendOne();
  /// Spends the waiting bones on colours not yet obtained, and answers those.
  static ColorList LotteryAndSaveAnimalColorInGame();
  static inline std::optional<ColorList> FirstAnimalColorLotteryResult;

  /// Whether to show these tutorials now; if so they count as shown. Reserves no save.
  static bool PlayTutorial(TutorialType type);

  // The clock. Differences are in seconds, and -1 before `KeepTimeSnapShot`.

  /// True once for each game day.
  static bool IsNewDate();
  /// Notes now as the start of this run.
  static void KeepTimeSnapShot();
  /// The time since the start of this run. It also notes now as the time of the last play.
  static std::int64_t DiffTimeSnapShot();
  /// The time from the last play to the start of this run. Ask before `DiffTimeSnapShot`.
  static std::int64_t DiffTimeSnapShotPreviousPlay();
  static void ResetInitSnapShot();

 private:
  friend class SaveData;

  // The four blocks of the user file.
  static inline UserExtraData extraData;
  static inline UserDataAccessor userInfo;
  static inline AnalyticsUserDataAccessor analyticsData;
  static inline ReservedBlock reservedBlock;

  static inline bool _reserveAutoSave = false;
  static inline bool _lockSaveAsync = false;
  static inline engine::Bytes _startTimeSnapShot;
  static inline TicketType _gameRewardTicket = TicketType::House;
  static inline TutorialType _tutorialFlags = TutorialType::None;  ///< Shown in this run.
};

}  // namespace game
