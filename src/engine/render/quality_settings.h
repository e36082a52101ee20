#pragma once

#include <span>
#include <string_view>

namespace engine {

/// What is drawn with several samples to a pixel.
enum class Smoothing {
  None,
  /// All that comes before the first fur, which has soft edges of its own and is by far the dearest to sample.
  BeforeFur,
  All,
};

struct QualityLevel {
  std::string_view name;
  int furShells;  ///< Close up; a pet that is small on the screen gets fewer.
  Smoothing smoothing;
};

/// How finely the 3D picture is drawn. The interface is always drawn at the window's own resolution.
class QualitySettings {
 public:
  /// Saved settings hold a place in this list, so its order is fixed.
  static std::span<const QualityLevel> Levels();

  static int Level() { return _level; }
  /// Clamped to the list.
  static void SetLevel(int level);
  static const QualityLevel& Current() { return Levels()[_level]; }

  /// The part of the screen's width and height at which cameras draw, up to 1.
  static float ResolutionScale() { return _resolutionScale; }
  static void SetResolutionScale(float scale);

 private:
  static inline int _level = 7;
  static inline float _resolutionScale = 1.0f;
};

}  // namespace engine
