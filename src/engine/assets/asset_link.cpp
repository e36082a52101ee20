/*
 * Splits a reference at its first colon and checks that an open bundle has the file, without
 * loading it.
 */
#include "engine/assets/asset_link.h"

#include "engine/assets/asset_bundle.h"

namespace engine::detail {

void ReadAssetLink(std::string& bundle, std::string& name, std::string_view suffix, const Json& json,
                   FieldReader& reader) {
  if (!json.IsString()) return reader.Expected("the name of an asset", json);
  const std::string_view reference = json.AsString();
  const size_t colon = reference.find(':');
  // A bare name is refused, since the link has to find its bundle later by name alone.
  if (colon == reference.npos) return reader.Expected("\"bundle:Name\"", json);
  bundle = reference.substr(0, colon);
  name = reference.substr(colon + 1);
  const AssetBundle* open = AssetBundle::FindOpen(bundle);
  if (!open) return reader.Fail(Format("no bundle {0} is open, for {1}", bundle, reference));
  // With the suffix ".webp", "ui:Button" needs a file "Button.webp" in the bundle "ui".
  if (!open->File(name + std::string(suffix))) reader.Fail(Format("{0} has no asset {1}", bundle, name));
}

}  // namespace engine::detail
