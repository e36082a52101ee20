/*
 * Stops the program, naming the function in which a dead reference was used.
 */
#include "engine/core/ref.h"

#include "engine/core/log.h"

namespace engine::detail {

void UsedDeadReference(const char* where) {
  Fatal("A reference was used while empty or after its object was destroyed; test it first. In {0}", where);
}

}  // namespace engine::detail
