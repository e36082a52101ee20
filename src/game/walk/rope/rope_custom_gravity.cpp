/*
 * Holds only the component macro; the methods are inline in the header.
 */
#include "game/walk/rope/rope_custom_gravity.h"

namespace game {

ENGINE_COMPONENT(RopeCustomGravity);

}  // namespace game
