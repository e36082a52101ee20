#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/flags.h"
#include "engine/core/math.h"
#include "game/content/localized_text.h"
#include "game/foundation/tables/param_so.h"

namespace game {

/// The paged tutorials; bits.
enum class TutorialType : int32_t {
  None = 0,
  Touch = 1 << 0,
  Brushing = 1 << 1,
  Shop = 1 << 2,
  Toy = 1 << 3,
  Feather = 1 << 4,
  Walk = 1 << 5,
  Disc = 1 << 6,
  DiscGame = 1 << 7,
  Training = 1 << 8,
  Training2 = 1 << 9,
  CharmPoint = 1 << 10,
  ARPet = 1 << 11,
  ARPet2 = 1 << 12,
  Achievement = 1 << 13,
  Caretaker = 1 << 14,
  FoodShop = 1 << 15,
  ClothShop = 1 << 16,
  RoomTheme = 1 << 17,
  InteriorShop = 1 << 18,
};
ENGINE_FLAGS(TutorialType)

/// One page.
struct TutorialParam {
  TutorialType type = TutorialType::None;
  std::string image;
  std::string description;     ///< In the language of play.
  LocalizedText descriptions;  ///< The columns `description_jp` and so on.
  /// The words for a cat's owner, where they differ: empty where the page names no pet.
  std::string catDescription;
  LocalizedText catDescriptions;  ///< The columns `description_cat_jp` and so on.

  void Declare(engine::Fields& f);
};

class TutorialParamSO final : public ParamSO<TutorialParam> {
 public:
  void Init(TextData::Language language) { SwitchLanguage(language); }
  void SwitchLanguage(TextData::Language language);
};

/// The sequences of speech balloons.
enum class TutorialMessageType : int32_t {
  Kennel,
  KennelInput,
  Room1st,
  Room2nd,
  FirstTouch,
  TouchFirstReward,
  TouchFirstClear,
  RoomFinish,
  FirstShop,
  FirstBrushing,
  FirstFood,
  FirstWater,
};

/// One balloon.
struct TutorialMessageParam {
  std::string textId;
  bool hideText = false;  ///< Shows the arrow alone.
  bool dispArrow = false;

  // The arrow's place in its parent.
  engine::Vec2 anchorMin{0};
  engine::Vec2 anchorMax{0};
  engine::Vec2 pos{0};
  float rot = 0;  ///< Degrees.

  void Declare(engine::Fields& f);
};

struct TutorialMessageSOParam {
  TutorialMessageType type = TutorialMessageType::Kennel;
  std::vector<TutorialMessageParam> paramList;

  void Declare(engine::Fields& f);
};

class TutorialMessageSO final : public engine::DataAsset {
 public:
  std::vector<TutorialMessageSOParam> _list;

  void Declare(engine::Fields& f) override;
};

}  // namespace game
