/*
 * Checks that the text ids named by labels in templates and scenes exist. It first collects the
 * ids of the text tables in all bundles, then walks each node tree and refuses once, with the full
 * list of unknown ids.
 */
#include <set>

#include "bake/pipeline/checks.h"

namespace bake {
namespace {

using engine::Json;

// The ids of all bundles share one set, so a label may use a text from another bundle's table.
std::set<std::string> KnownIds(const Product& files) {
  constexpr char kTable[] = "TextParam.data.json";
  std::set<std::string> ids;
  for (const auto& [bundle, contents] : files.Bundles()) {
    if (!contents.contains(kTable)) continue;
    const Json table = files.ReadJson(bundle, kTable);
    for (const Json& row : table["_param"].Items()) ids.insert(row["id"].AsString());
  }
  return ids;
}

// Nodes with an empty id are passed over, but their children are still visited.
void ListUnknownIds(const Json& node, const std::string& path, const std::set<std::string>& known, std::string& list) {
  const std::string& id = node["Text"]["id"].AsString();
  if (!id.empty() && !known.contains(id)) list += engine::Format("\n  {0}: {1}", path, id);
  for (const Json& child : node["children"].Items()) {
    ListUnknownIds(child, path + "/" + child["name"].AsString(), known, list);
  }
}

}  // namespace

BAKE_CHECK(TextIds) {
  const std::set<std::string> known = KnownIds(content.Files());
  std::string unknown;
  for (const auto& [bundle, files] : content.Files().Bundles()) {
    for (const auto& [name, file] : files) {
      if (!name.ends_with(".template.json") && !name.ends_with(".scene.json")) continue;
      ListUnknownIds(content.Files().ReadJson(bundle, name), bundle + ":" + AssetNameOf(name), known, unknown);
    }
  }
  if (!unknown.empty()) Refuse("These labels name texts that no table has:{0}", unknown);
}

}  // namespace bake
