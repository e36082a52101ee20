/*
 * Builds a font from a JSON list of faces, adding each file to the typeface in the listed order;
 * one missing or refused face fails the whole load.
 */
#include "engine/ui/text/font.h"

#include "engine/assets/asset_bundle.h"
#include "engine/assets/asset_reader.h"

namespace engine {

ENGINE_ASSET(Font);

Result<std::shared_ptr<Font>> Font::Load(AssetReader& reader) {
  const Result<Json> json = reader.ParseJson();
  if (!json) return json.Failure();

  auto font = std::make_shared<Font>();
  for (const Json& face : (*json)["faces"].Items()) {
    const std::string& name = face["file"].AsString();
    const Bytes* file = reader.Bundle().File(name);
    if (!file) return Error{Format("the bundle has no {0}", name)};
    const Result<> added = font->_typeface.AddFace(*file, face["embolden"].AsFloat());
    // Names the file, as a font may list several.
    if (!added) return Error{Format("{0}: {1}", name, added.Message())};
  }
  return font;
}

}  // namespace engine
