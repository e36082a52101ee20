#pragma once

#include <memory>
#include <span>

namespace engine {
class Shader;
class Texture;
}  // namespace engine

namespace game {

class BlendFurMask {
 public:
  /// One mask, of the first one's size, that `shader` makes of its inputs "tex0", "tex1" and so on. Inputs left unset
  /// read as white. Null for fewer than two masks.
  static std::shared_ptr<engine::Texture> CreateBlendedFurMask(std::span<const std::shared_ptr<engine::Texture>> masks,
                                                               const std::shared_ptr<engine::Shader>& shader);
};

}  // namespace game
