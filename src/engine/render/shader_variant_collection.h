#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"

namespace engine {

class Shader;

/// Programs to compile ahead of their first use, which would otherwise hitch. They stay compiled while this lives.
class ShaderVariantCollection final : public DataAsset {
 public:
  /// Does nothing until something has been drawn, so a run that never draws never needs the driver.
  void WarmUp() const;

  void Declare(Fields& fields) override { fields("variants", _variants); }

 private:
  struct Variant {
    void Declare(Fields& fields);

    std::shared_ptr<Shader> shader;
    std::vector<std::string> textures;  ///< The texture properties that are set, and the switches that are on.
    bool skinned = false;
  };

  std::vector<Variant> _variants;
};

}  // namespace engine
