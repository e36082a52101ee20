/*
 * Stops the program, naming both types, when a listener asks for a type that its event does not
 * carry.
 */
#include "game/foundation/flow/event_arg.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace game {

void EventArg::Expect(const std::type_info& type) const {
  if (_type && *_type == type) return;
  engine::Fatal("A listener takes {0}, but its event carries {1}", engine::TypeName(type),
                _type ? engine::TypeName(*_type) : "nothing");
}

}  // namespace game
