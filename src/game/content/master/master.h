#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/callback.h"
#include "game/content/master/achievement_param.h"
#include "game/content/master/clothing_params.h"
#include "game/content/master/disc_game_dogs_param.h"
#include "game/content/master/item_params.h"
#include "game/content/master/login_bonus_param.h"
#include "game/content/master/personality_param.h"
#include "game/content/master/room_params.h"

namespace game {

/// A record as it was when it was handed out: a later load or change of language leaves it alone.
template <class TParam>
using InclusionData = std::shared_ptr<const TParam>;

/// The game's catalogues: records by id, with their texts in the language of play. A table is empty until it is loaded.
namespace Master {

template <class TParam>
class Base {
 public:
  using Param = TParam;
  using Text = typename TParam::Text;
  using Entries = std::vector<std::pair<int32_t, InclusionData<TParam>>>;

  /// Loads the table `name`, such as "throw_toy", from the bundle "master". When it is missing or repeats an id, the
  /// player is told and `on_loaded` never runs.
  static void Init(TextData::Language lang, std::string_view name, engine::Action on_loaded, bool async);
  /// A record without a text row gets empty texts.
  static void SwitchLanguage(TextData::Language lang);

  /// Null for an id that the table lacks.
  static InclusionData<TParam> GetParam(int32_t id);
  /// In table order.
  static std::vector<int32_t> GetIds();
  static const Entries& Map() { return _map; }
  static int32_t Size() { return static_cast<int32_t>(_map.size()); }
  static std::vector<Text>& TextList() { return _textParamList; }

 private:
  static bool Install(const std::vector<TParam>& records, const std::vector<Text>& texts);

  static inline Entries _map;
  static inline std::unordered_map<int32_t, size_t> _indexById;
  static inline std::vector<Text> _textParamList;
};

using Food = Base<FoodParam>;
using Disc = Base<DiscParam>;
using Feather = Base<FeatherParam>;
using ThrowToy = Base<ThrowToyParam>;
using Interior = Base<InteriorParam>;
using Dress = Base<DressParam>;
using Skirt = Base<SkirtParam>;
using HeadAccesory = Base<HeadAccesoryParam>;
using GlassAccesory = Base<GlassAccesoryParam>;
using NeckAccesory = Base<NeckAccesoryParam>;
using BodyAccesory = Base<BodyAccesoryParam>;
using RoomPattern = Base<RoomPatternParam>;
using RoomTheme = Base<RoomThemeParam>;
using AnimalPersonality = Base<AnimalPersonalityParam>;
using Achievement = Base<AchievementParam>;
using DiscGameDogs = Base<DiscGameDogsParam>;

class LoginBonus : public Base<LoginBonusParam> {
 public:
  /// The days that have fixed rewards, each once, in table order.
  static std::vector<int32_t> GetLoginCounts();
};

/// Loads all seventeen tables, and the letters' messages, in that language.
void InitAll(TextData::Language lang, engine::Action on_loaded, bool async);

}  // namespace Master
}  // namespace game
