#pragma once

#include <string>

#include "engine/assets/data_asset.h"

namespace game {

/// A text that the program reads and the player does not, such as a regular expression.
class TextAsset final : public engine::DataAsset {
 public:
  void Declare(engine::Fields& fields) override;

  std::string text;
};

}  // namespace game
