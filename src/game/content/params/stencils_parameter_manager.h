#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

namespace game {

/// The material properties that place a coat pattern on one layer.
struct CStencilsShaderParameters {
  float m_Alpha = 1;  ///< Of "_Color0"; the body layer only.
  float m_Scale = 0.5f;
  float m_Rotator = 0;
  float m_TransformX = 0.5f;
  float m_TransformY = 0.5f;

  std::string ToString() const;
};

/// Looks up where a shape sits on a pet.
class CStencilsParameterManager {
 public:
  /// Indexes the table that `GameParam` holds. Of two rows with one key the first is kept.
  static void LoadParameters();

  /// `animalName` is the model's name, such as "Dog_Shiba"; the numbers are `EStencilsShape`, `EStencilsParts` and
  /// `EStencilsShader`. Logs an error and gives null when the table has no such row.
  static const CStencilsShaderParameters* GetParameters(std::string_view animalName, int32_t shape, int32_t part,
                                                        int32_t shader);

 private:
  static inline std::unordered_map<std::string, CStencilsShaderParameters> Params;
};

}  // namespace game
