#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace game::devtools {

/// Which models' motions are exchanged for those of a base model: authoring data, with no operations.
class ExchangeMotion final : public engine::Component {
 public:
  struct ExchangeData {
    engine::Ref<engine::Node> ExchangeObject;
    std::string ExchangeFolderName;
    bool ExchangeEnable = true;

    void Declare(engine::Fields& fields);
  };

  void Declare(engine::Fields& fields) override;

  engine::Ref<engine::Node> BaseObject;
  std::string BaseFolderName = "Shiba";
  std::vector<ExchangeData> ExchangeDatas{ExchangeData{}};
};

}  // namespace game::devtools
