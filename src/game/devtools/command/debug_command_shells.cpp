/*
 * Gives the scene components their keyed fields: each Declare pairs a string key with a member,
 * and nothing else is done with the members here.
 */
#include "game/devtools/command/debug_command_shells.h"

#include "game/devtools/widgets/debut_set_resolution.h"

namespace game::devtools {

ENGINE_COMPONENT(DebugSelectGamePlayer);
ENGINE_COMPONENT(DebugCommnad);
ENGINE_COMPONENT(SetDummyData);
ENGINE_COMPONENT(DressChangeTest);
ENGINE_COMPONENT(ChangeFont);

void DebugCommandBase::Declare(engine::Fields& fields) {
  fields("text", _text);
  fields("cursorText", _cursorText);
}

void DebugCommnad::Declare(engine::Fields& fields) {
  // The class derives straight from engine::Component, so it declares the two texts itself instead
  // of inheriting them from DebugCommandBase.
  fields("text", _text);
  fields("cursorText", _cursorText);
  fields("pushInterval", _pushInterval);
  fields("voiceRange", _voiceRange);
  fields("cursorButton", cursorButton);
  fields("cursorIndex", _cursorIndex);
  // DebugCommandScreen also assigns this reference when it builds its resolution panel.
  fields("debutSetResolution", _debutSetResolution);
}

void SetDummyData::Declare(engine::Fields& fields) { fields("objects", _objects); }

void DressChangeTest::Declare(engine::Fields& fields) { fields("animals", _animals); }

void ChangeFont::Declare(engine::Fields& fields) { fields("text", _text); }

}  // namespace game::devtools
