/*
 * Refuses content whose words contain characters that the main font cannot draw. It walks the JSON
 * of each table, template and scene, gathers the failures in one set and reports them together, so
 * a single run shows them all.
 */
#include <set>

#include "bake/pipeline/checks.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/utf8.h"

namespace bake {
namespace {

using engine::Json;

/// Tables and templates hold every word that a label can show.
bool MayHoldWords(std::string_view name) {
  return name.ends_with(".data.json") || name.ends_with(".template.json") || name.ends_with(".scene.json");
}

// Recurses through arrays and objects down to their strings. Object keys are not checked, only
// values.
void ListMissing(const Json& node, engine::Typeface& face, const std::string& where, std::set<std::string>& missing) {
  if (node.IsString()) {
    const std::string& text = node.AsString();
    for (std::size_t offset = 0; offset < text.size();) {
      const char32_t character = engine::NextCharacter(text, offset);
      // Control characters such as line breaks need no glyph. Index 0 is the font's glyph for a
      // missing character.
      if (character < U' ' || face.Find(character).index != 0) continue;
      // The set drops equal lines, so a character repeated within one text is reported once, and
      // it keeps the report in a fixed order.
      missing.insert(engine::Format("\n  {0}: U+{1:x4} in \"{2}\"", where, static_cast<unsigned>(character), text));
    }
  }
  for (const Json& item : node.Items()) ListMissing(item, face, where, missing);
  for (const auto& [key, value] : node.Entries()) ListMissing(value, face, where, missing);
}

}  // namespace

// A character that no face of the font has is drawn as an empty box.
BAKE_CHECK(Glyphs) {
  const auto font = content.Load<engine::Font>("font", "MainFont");
  std::set<std::string> missing;
  for (const auto& [bundle, files] : content.Files().Bundles()) {
    for (const auto& [name, file] : files) {
      if (MayHoldWords(name))
        ListMissing(content.Files().ReadJson(bundle, name), font->GetTypeface(), bundle + ":" + name, missing);
    }
  }
  std::string list;
  for (const std::string& line : missing) list += line;
  if (!list.empty()) Refuse("The font cannot draw these characters:{0}", list);
}

}  // namespace bake
