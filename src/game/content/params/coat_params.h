#pragma once

#include <cstdint>
#include <string>

#include "game/content/pet_kinds.h"
#include "game/foundation/tables/param_so.h"

// Painted coat patterns and the outdoor tint. The enumerators' names are used in keys and as texture names.

namespace game {

enum class EStencilsParts : int32_t { None, HeadLeft, HeadRight, BodyLeft, BodyRight, TailLeft, TailRight, Size };

/// The layer: the skin or the fur above it.
enum class EStencilsShader : int32_t { Base, Fur, Size };

enum class EStencilsColor : int32_t {
  None = -1,
  Red,
  Green,
  Blue,
  Yellow,
  Pink,
  Gray,
  Purple,
  Orange,
  Black,
  White,
  Size
};

enum class EStencilsShape : int32_t {
  None = -1,
  Heart,
  Spade,
  Clover,
  Diamond,
  Sun,
  Moon,
  Star,
  Cloud,
  Flame,
  Drop,
  Thunder,
  Crystal,
  Note1,
  Note2,
  Sharp,
  TrebleClef,
  Sakura,
  Rose,
  Tulips,
  Plum,
  Leaf,
  Icho,
  Momiji,
  WhiteClover,
  Strawberry,
  Orange,
  Peach,
  Banana,
  Melon,
  Grapes,
  Suika,
  Cherry,
  Size,
  Fur_cut,
  Fur_default,
};

/// Where one shape sits on one part and layer of one model.
struct StencilsParameterParam {
  std::string AnimalCategory;  ///< With `AnimalName`, the model's name: "Dog" and "Shiba".
  std::string AnimalName;
  std::string Parts;
  std::string Shader;
  std::string Shape;
  float Alpha = 0;  ///< 0 to 255.
  float Scale = 0;
  float Rotator = 0;
  float TransformX = 0;
  float TransformY = 0;

  void Declare(engine::Fields& f);
};

struct StencilsShapeDataParam {
  int32_t Id = 0;
  EStencilsShape Shape = EStencilsShape::None;
  int32_t ItemId = 0;  ///< In the player's list of shapes.

  void Declare(engine::Fields& f);
};

/// Tones down a range of a breed's coats under the noon sun.
struct DogAlbedoColorParam {
  DogType type = DogType::Shiba;
  int32_t id_under = 0;  ///< First colour id.
  int32_t id_upper = 0;  ///< Last colour id.
  int32_t color = 0;     ///< Grey level, 0 to 255.

  void Declare(engine::Fields& f);
};

class StencilsParameterParamSO final : public ParamSO<StencilsParameterParam> {};
class StencilsShapeDataParamSO final : public ParamSO<StencilsShapeDataParam> {};
class DogAlbedoColorParamSO final : public ParamSO<DogAlbedoColorParam> {};

}  // namespace game
