/*
 * Shows one texture from a list as a camera's backdrop; starting, stepping and showing or hiding
 * each change the state first and then let Show assign the result.
 */
#include "game/devtools/widgets/ar_back_script.h"

#include "engine/core/fields.h"

namespace game::devtools {

ENGINE_COMPONENT(ARBackScript);

void ARBackScript::Declare(engine::Fields& fields) { fields.Required("backGraundImage", backGraundImage); }

void ARBackScript::Start() {
  backCursor = 0;
  Show();
}

void ARBackScript::changeBackGround() {
  if (backImage.empty()) return;
  backCursor = (backCursor + 1) % static_cast<int>(backImage.size());
  Show();
}

void ARBackScript::SetShown(bool shown) {
  _shown = shown;
  Show();
}

void ARBackScript::Show() {
  if (!backGraundImage) return;
  // The cursor is public and the list may be empty, so a bad index clears the backdrop.
  const bool has = _shown && backCursor >= 0 && backCursor < static_cast<int>(backImage.size());
  backGraundImage->backdrop = has ? backImage[backCursor] : nullptr;
}

}  // namespace game::devtools
