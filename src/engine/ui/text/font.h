#pragma once

#include <memory>

#include "engine/assets/asset.h"
#include "engine/ui/text/glyph_atlas.h"

namespace engine {

/// "Name.font.json": `{"faces": [{"file": "Latin.ttf", "embolden": 0.02}, ...]}`, whose files lie beside it.
class Font final : public Asset {
 public:
  static constexpr std::string_view kSuffix = ".font.json";
  static Result<std::shared_ptr<Font>> Load(AssetReader& reader);

  Typeface& GetTypeface() { return _typeface; }
  GlyphAtlas& Atlas() { return _atlas; }

 private:
  Typeface _typeface;
  GlyphAtlas _atlas{_typeface};
};

}  // namespace engine
