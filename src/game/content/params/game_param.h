/*
 * Gives the whole game one place to read its tuning tables. The tables live in static shared
 * pointers that start out null and are filled by `LoadParams`. Each accessor goes through
 * `Loaded`, which stops the program on a null pointer and otherwise returns a reference to the
 * shared table, not a copy. Some accessors return the asset itself, others directly its rows. The
 * breeds' colour settings are loaded separately and are read from `AnimalColorSetting::_table`.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/callback.h"
#include "game/content/params/care_params.h"
#include "game/content/params/coat_params.h"
#include "game/content/params/content_release.h"
#include "game/content/params/default_item_params.h"
#include "game/content/params/disc_params.h"
#include "game/content/params/login_bonus_params.h"
#include "game/content/params/reward_params.h"
#include "game/content/params/touch_favorite_params.h"
#include "game/content/params/tutorial_params.h"

namespace game {

/// The tuning tables that the whole game reads. Reading one before `LoadParams` has reported stops the program.
class GameParam {
 public:
  /// Loads the six breeds' `AnimalColorSetting`, which ship with the program, at once.
  static void LoadBuiltInParams();
  /// When a table is missing or damaged, the player is told and `onLoaded` never runs.
  static void LoadParams(engine::Action onLoaded, bool async);

  static const LevelTableParamSO& LevelTable() { return Loaded(_levelTableParamSO); }
  // The row type needs its `game::` prefix, because inside this class the bare name means the
  // accessor. The same holds for the other accessors that share a name with their row type.
  static const std::vector<game::PointFoodCorrectParam>& PointFoodCorrectParam() {
    return Loaded(_pointFoodCorrectParamSO).Params();
  }
  static const std::vector<game::PointTableParam>& PointTableParam() { return Loaded(_pointTableParamSO).Params(); }
  static const std::vector<game::MoodTableParam>& MoodTableParam() { return Loaded(_moodTableParamSO).Params(); }
  // Returns the asset itself, since this table is one set of values and not a list of rows.
  static const AnimalControlParamSO& AnimalControlParam() { return Loaded(_animalControlParamSO); }
  static const std::vector<game::ContentsCorrectParam>& ContentsCorrectParam() {
    return Loaded(_contentsCorrectParamSO).Params();
  }
  // Returns the asset and not its rows, because `LoadParams` calls `Init` on it before reporting.
  static const AnimalTouchFavoriteTableParamSO& AnimalTouchFavoriteTableParam() {
    return Loaded(_animalTouchFavoriteTableParamSO);
  }
  static const ContentReleaseSO& ContentRelease() { return Loaded(_contentReleaseSO); }
  // The only accessor without const: a change made through it is seen by every later reader.
  static TutorialParamSO& TutorialParam() { return Loaded(_tutorialParamSO); }
  static const TutorialMessageSO& TutorialMessageParam() { return Loaded(_tutorialMessageSO); }
  static const std::vector<game::DiscGameParam>& DiscGameParam() { return Loaded(_discGameParamSO).Params(); }
  static const StencilsParameterParamSO& StencilsParameterParam() { return Loaded(_stencilsParameterParamSO); }
  static const StencilsShapeDataParamSO& StencilsShapeData() { return Loaded(_stencilsShapeDataParamSO); }
  static const DefaultItemsParamSO& DefaultItemsParam() { return Loaded(_defaultItemsParamSO); }
  static const TrainingActionParamSO& TrainingActionParam() { return Loaded(_trainingActionParamSO); }
  static const PlayerPointParamSO& PlayerPointParam() { return Loaded(_playerPointParamSO); }
  static const DogAlbedoColorParamSO& DogAlbedoColorParam() { return Loaded(_dogAlbedoColorParamSO); }
  // Callers should pick rows with `GetParamList`, which relies on the bands that `LoadParams`
  // builds through `Init`.
  static const LoginBonusDogParamSO& LoginBonusDogParam() { return Loaded(_loginBonusDogParamSO); }
  static const LoginBonusCMParamSO& LoginBonusCMParam() { return Loaded(_loginBonusCMParamSO); }

 private:
  // The table type is deduced from the pointer, so one check serves all tables. The reference
  // stays valid only while the table is held, so a caller should not keep it across another load.
  template <class Table>
  static Table& Loaded(const std::shared_ptr<Table>& table) {
    // Tests for null only. A table that also needs `Init` is ready once `onLoaded` runs.
    if (!table) engine::Fatal("A parameter table was read before GameParam::LoadParams had finished");
    return *table;
  }

  // `static inline` lets the header define these members, with one instance shared by the whole
  // program. A new table needs a pointer here, an accessor above and a line in `LoadParams`.
  static inline std::shared_ptr<LevelTableParamSO> _levelTableParamSO;
  static inline std::shared_ptr<PointFoodCorrectParamSO> _pointFoodCorrectParamSO;
  static inline std::shared_ptr<PointTableParamSO> _pointTableParamSO;
  static inline std::shared_ptr<MoodTableParamSO> _moodTableParamSO;
  static inline std::shared_ptr<AnimalControlParamSO> _animalControlParamSO;
  static inline std::shared_ptr<ContentsCorrectParamSO> _contentsCorrectParamSO;
  static inline std::shared_ptr<AnimalTouchFavoriteTableParamSO> _animalTouchFavoriteTableParamSO;
  static inline std::shared_ptr<ContentReleaseSO> _contentReleaseSO;
  static inline std::shared_ptr<TutorialParamSO> _tutorialParamSO;
  static inline std::shared_ptr<TutorialMessageSO> _tutorialMessageSO;
  static inline std::shared_ptr<DiscGameParamSO> _discGameParamSO;
  static inline std::shared_ptr<StencilsParameterParamSO> _stencilsParameterParamSO;
  static inline std::shared_ptr<StencilsShapeDataParamSO> _stencilsShapeDataParamSO;
  static inline std::shared_ptr<DefaultItemsParamSO> _defaultItemsParamSO;
  static inline std::shared_ptr<TrainingActionParamSO> _trainingActionParamSO;
  static inline std::shared_ptr<PlayerPointParamSO> _playerPointParamSO;
  static inline std::shared_ptr<DogAlbedoColorParamSO> _dogAlbedoColorParamSO;
  static inline std::shared_ptr<LoginBonusDogParamSO> _loginBonusDogParamSO;
  static inline std::shared_ptr<LoginBonusCMParamSO> _loginBonusCMParamSO;
};

}  // namespace game
