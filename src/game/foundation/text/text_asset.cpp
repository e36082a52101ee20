/*
 * Registers the text asset type and declares its one required field.
 */
#include "game/foundation/text/text_asset.h"

namespace game {

ENGINE_DATA_ASSET(TextAsset);

void TextAsset::Declare(engine::Fields& fields) { fields.Required("text", text); }

}  // namespace game
