#pragma once

#include <cstdint>

namespace game {

/// How a pet holds itself while it is touched. Also the rows and columns of the stance tables.
enum class StancePattern : int32_t {
  STANCE_HIND,  ///< Up on the hind legs.
  STANCE_STAND,
  STANCE_SIT,
  STANCE_LIE,
  STANCE_DOWN,  ///< The same motion as lying, but too drowsy to bark.
  STANCE_SLEEP,
  STANCE_FACEUP,
  STANCE_NUM,  ///< No stance. From the lottery it asks for an idle animation.
};

inline constexpr int kStanceCount = static_cast<int>(StancePattern::STANCE_NUM);

}  // namespace game
