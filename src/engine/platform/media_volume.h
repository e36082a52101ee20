#pragma once

namespace engine {

/// The device's media volume, in the steps that its volume keys move it by. Pressing a key at either end changes
/// nothing. A desktop keeps a volume of its own, which the same keys move.
class MediaVolume {
 public:
  static constexpr int kSteps = 15;

  static int Step() { return _step; }
  /// A press of the volume key, up or down.
  static void Press(bool up);

 private:
  static inline int _step = 8;
};

}  // namespace engine
