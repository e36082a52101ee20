/*
 * Fills the bound label once, on creation, by putting the build's version into the text
 * `Title_ApplicationVersion`.
 */
#include "game/startup/title/app_version_setter.h"

#include "build_settings.h"
#include "engine/ui/text.h"
#include "game/foundation/text/text_data.h"

namespace game {

ENGINE_COMPONENT(AppVersionSetter);

void AppVersionSetter::Declare(engine::Fields& fields) { fields.Required("text", _text); }

void AppVersionSetter::OnCreate() {
  _text->SetText(TextData::Format("Title_ApplicationVersion", build_settings::kVersion));
}

}  // namespace game
