/*
 * Fills the game's parameter tables in two separate steps. The built-in step loads the dog colour
 * settings, which register themselves in `AnimalColorSetting::_table`. The other step gathers the
 * tuning tables in one batch, prepares the two that need an index, and only then reports to the
 * caller.
 */
#include "game/content/params/game_param.h"

#include "game/content/bundles/asset_bundle_loader.h"
#include "game/content/bundles/required_assets.h"
#include "game/content/params/animal_color_setting.h"

namespace game {

void GameParam::LoadBuiltInParams() {
  constexpr std::pair<const char*, const char*> kSettings[] = {
      {"dog/shiba_color_setting", "ShibaColorSetting"},
      {"dog/chihuahua_color_setting", "ChihuahuaColorSetting"},
      {"dog/toypoodle_color_setting", "ToypoodleColorSetting"},
      {"dog/labrador_retriever_color_setting", "LabradorRetrieverColorSetting"},
      {"dog/french_bulldog_color_setting", "FrenchBulldogColorSetting"},
      {"dog/german_shepherd_color_setting", "GermanShepherdColorSetting"},
  };
  // The returned asset is not kept here: `OnLoaded` puts a shared pointer to it in `_table`, and
  // that keeps it alive.
  for (const auto& [bundle, asset] : kSettings) AssetBundleLoader::LoadAsset<AnimalColorSetting>(bundle, asset);
}

void GameParam::LoadParams(engine::Action onLoaded, bool async) {
  RequiredAssets batch(async);
  batch.Load("level_table_param", "LevelTableParam", _levelTableParamSO);
  batch.Load("point_food_correct_param", "PointFoodCorrectParam", _pointFoodCorrectParamSO);
  batch.Load("point_table_param", "PointTableParam", _pointTableParamSO);
  batch.Load("mood_table_param", "MoodTableParam", _moodTableParamSO);
  batch.Load("animal_control_param", "AnimalControlParam", _animalControlParamSO);
  batch.Load("contents_correct_param", "ContentsCorrectParam", _contentsCorrectParamSO);
  batch.Load("animal_touch_favorite_table_param", "AnimalTouchFavoriteTableParam", _animalTouchFavoriteTableParamSO);
  batch.Load("content_release", "ContentRelease", _contentReleaseSO);
  batch.Load("tutorial_param", "TutorialParam", _tutorialParamSO);
  batch.Load("tutorial_message", "TutorialMessage", _tutorialMessageSO);
  batch.Load("disc_game_param", "DiscGameParam", _discGameParamSO);
  // This bundle holds two assets, so it is named twice with different asset names.
  batch.Load("stencils_param", "StencilsParameterParam", _stencilsParameterParamSO);
  batch.Load("stencils_param", "StencilsShapeDataParam", _stencilsShapeDataParamSO);
  batch.Load("default_items_param", "DefaultItemsParam", _defaultItemsParamSO);
  batch.Load("training_param", "TrainingActionParam", _trainingActionParamSO);
  batch.Load("player_point_param", "PlayerPointParam", _playerPointParamSO);
  batch.Load("dog_albedocolor_param", "DogAlbedoColorParam", _dogAlbedoColorParamSO);
  batch.Load("login_bonus_dog_param", "LoginBonusDogParam", _loginBonusDogParamSO);
  batch.Load("login_bonus_cm_param", "LoginBonusCMParam", _loginBonusCMParamSO);
  // `onLoaded` is captured by value because an asynchronous batch can finish after this function
  // has returned. The tables are static and need no capture.
  batch.Start(engine::Unowned([onLoaded] {
    // Both calls must come before `onLoaded`, which may read the tables straight away. Without its
    // `Init`, the login bonus table has no bands and `GetParamList` returns an empty list.
    _animalTouchFavoriteTableParamSO->Init();
    _loginBonusDogParamSO->Init();
    onLoaded();
  }));
}

}  // namespace game
