#pragma once

#include <string>

#include "game/foundation/tables/param_so.h"

namespace game {

/// One text in every language.
struct TextParam {
  void Declare(engine::Fields& fields);

  std::string id;
  std::string jp, en, han, kan, fr, it, de, es, ko, pt, tr;
};

class TextParamSO final : public ParamSO<TextParam> {
 public:
  /// A row whose id is taken replaces the earlier one, in its place.
  void AddParam(TextParam record) override;
};

}  // namespace game
