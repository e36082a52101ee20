/*
 * Turns a template or scene into one tree of plain nodes. ExpandFile puts parameter values into a
 * file's text, then Expand builds each node: the used template first, expanded by a Flattener of
 * its own one level deeper, and the node's own fields, children and edits over it. Children go
 * through AddChild back into Expand, so the whole tree is built by recursion. Slots mark where
 * children fall in and have to last until the tree is finished, so they are removed at the very
 * end.
 */
#include "bake/templates/flatten.h"

#include "engine/core/strings.h"

namespace bake {
namespace {

using engine::Json;

constexpr int kDeepestUse = 32;

/// Replaces the parameters that `values` has, and leaves the others for whoever binds them.
Json Substitute(const Json& json, const Json& values) {
  if (json.IsString() && engine::Contains(json.AsString(), "$")) {
    std::string text = json.AsString();
    for (const auto& [name, value] : values.Entries()) {
      // A text that is nothing but the parameter takes the value with its type, while "${name}" is
      // spliced in as text. With n = 3, "$n" becomes the number 3 and "row${n}" becomes "row3".
      if (text == "$" + name) return value;
      text = engine::ReplaceAll(text, "${" + name + "}", value.IsString() ? value.AsString() : value.Dump());
    }
    return text;
  }
  if (json.IsArray()) {
    Json::Array items;
    for (const Json& item : json.Items()) items.push_back(Substitute(item, values));
    return items;
  }
  if (!json.IsObject()) return json;

  Json::Members members;
  for (const auto& [key, value] : json.Entries()) {
    Json substituted = Substitute(value, values);
    // A parameter that is null takes its field away, but an "if" turns false, since AddChild keeps
    // a child without one. A null written in the file itself stays, for MergeFields to remove the
    // field with.
    if (substituted.IsNull() && !value.IsNull()) {
      if (key != "if") continue;
      substituted = false;
    }
    members.emplace_back(Substitute(key, values).AsString(), std::move(substituted));
  }
  return members;
}

// Objects merge field by field, null removes a field, and anything else replaces the old value
// whole, arrays included.
void MergeFields(Json& target, const Json& changes) {
  for (const auto& [key, value] : changes.Entries()) {
    if (value.IsNull()) {
      target.Remove(key);
    } else if (value.IsObject() && target[key].IsObject()) {
      MergeFields(target.Edit(key), value);
    } else {
      target.Set(key, value);
    }
  }
}

/// Depth first, from the node itself.
template <class Test>
Json* FindNode(Json& node, Test matches) {
  if (matches(node)) return &node;
  if (!node.Has("children")) return nullptr;
  for (Json& child : node.Edit("children").EditItems()) {
    if (Json* found = FindNode(child, matches)) return found;
  }
  return nullptr;
}

Json* FindPath(Json& root, std::string_view path) {
  Json* node = &root;
  for (const std::string_view step : engine::Split(path, '/')) {
    // Each step searches the whole tree below the last find, so "Panel/Icon" reaches an Icon
    // several levels down. Only the first Panel is tried; once a step finds nothing, the result
    // stays null.
    if (node) node = FindNode(*node, [&](const Json& candidate) { return candidate["name"].AsString() == step; });
  }
  return node;
}

void RemoveSlots(Json& node) {
  while (Json* slot = FindNode(node, [](const Json& candidate) { return candidate.Has("slot"); })) slot->Remove("slot");
}

/// Keeps a widget's slot for the widget's own children: those of the template around it must not fall in.
void ReserveSlots(Json& widget, const std::string& name) {
  while (Json* slot = FindNode(widget, [](const Json& candidate) { return candidate["slot"].AsBool(); })) {
    slot->Set("slot", name);
  }
}

class Flattener {
 public:
  Flattener(const TemplateFinder& find, std::string bundle, int depth)
      : _find(find), _bundle(std::move(bundle)), _depth(depth) {}

  // The file's "params" hold the defaults, and an argument may only replace one that is declared
  // there, so a misspelt name is refused.
  Json ExpandFile(Json file, const Json& arguments) const {
    Json values = file["params"];
    for (const auto& [name, value] : arguments.Entries()) {
      if (std::ranges::count(values.Entries(), name, &Json::Members::value_type::first) == 0) {
        Refuse("there is no parameter {0}; there are {1}", name, values.Dump());
      }
      values.Set(name, value);
    }
    file.Remove("params");
    return Expand(Substitute(file, values));
  }

 private:
  Json Expand(Json source, bool isChild = false) const {
    if (!source.IsObject()) Refuse("expected a node, found {0}", source.Dump());
    Json node = source.Has("use") ? Use(source["use"].AsString(), source["with"]) : Json(Json::Members());
    // The slot gets the name that the node will have after Apply, which compares the two: a name
    // given beside "use" wins over the template's own. This has to come before Apply, which adds
    // the children.
    if (isChild) ReserveSlots(node, (source.Has("name") ? source : node)["name"].AsString());
    for (const char* key : {"use", "with", "if"}) source.Remove(key);
    Apply(node, source);
    return node;
  }

  Json Use(const std::string& name, const Json& arguments) const {
    // A name without a bundle is sought in the bundle of the file that says it, so the nested
    // Flattener gets the bundle of the template it expands.
    const std::string reference = engine::Contains(name, ":") ? name : _bundle + ":" + name;
    const size_t colon = reference.find(':');
    const Json file = _find(reference);
    if (file.IsNull()) Refuse("use: there is no template {0}", reference);
    // Uses may nest 32 deep; the next one is taken for a circle, which would otherwise recurse
    // without end.
    if (_depth == kDeepestUse) Refuse("use: {0} uses itself", reference);
    try {
      Json node = Flattener(_find, reference.substr(0, colon), _depth + 1).ExpandFile(file, arguments);
      if (!node.Has("name")) node.Set("name", reference.substr(colon + 1));
      return node;
    } catch (const Refusal& refusal) {
      Refuse("{0}: {1}", reference, refusal.what());
    }
  }

  void Apply(Json& node, Json changes) const {
    // Both are set aside before the merge, which would replace the used template's children
    // instead of adding to them. Edits run last, so that they can reach the children just added.
    const Json children = changes["children"];
    const Json edits = changes["edit"];
    changes.Remove("children");
    changes.Remove("edit");
    MergeFields(node, changes);

    Json* slot = FindNode(node, [&](const Json& candidate) {
      return candidate["slot"].AsBool() || (candidate.Has("slot") && candidate["slot"] == node["name"]);
    });
    for (const Json& child : children.Items()) AddChild(slot ? *slot : node, child);

    for (const auto& [path, edit] : edits.Entries()) {
      // What is not in the text may come with a model, so the engine looks for it when it loads the template.
      Json* target = FindPath(node, path);
      Apply(target ? *target : node.Edit("edit").Edit(path), edit);
    }
  }

  void AddChild(Json& parent, Json child) const {
    if (!child.Has("repeat")) {
      if (child["if"] != Json(false)) parent.Edit("children").Append(Expand(std::move(child), /*isChild=*/true));
      return;
    }
    const Json repeat = child["repeat"];
    child.Remove("repeat");
    // A number repeats that often, a list once for each item, whose fields become parameters.
    // [{"x": 5}, {"x": 9}] gives i = 0 with x = 5, then i = 1 with x = 9. An "if" is tested for
    // each copy, so it may depend on them.
    for (int i = 0; i < repeat.AsInt(static_cast<int>(repeat.Items().size())); ++i) {
      Json values = repeat[static_cast<size_t>(i)];
      values.Set("i", i);
      AddChild(parent, Substitute(child, values));
    }
  }

  const TemplateFinder& _find;
  std::string _bundle;
  int _depth;
};

}  // namespace

Json FlattenTemplate(const Json& source, const std::string& bundle, const TemplateFinder& find) {
  Json flat = Flattener(find, bundle, 0).ExpandFile(source, {});
  RemoveSlots(flat);
  if (!source.Has("name")) flat.Remove("name");  // The root is named after its own file, not after the one it uses.
  return flat;
}

Json FlattenTemplate(const Json& source, const std::string& bundle, const Sources& sources) {
  return FlattenTemplate(source, bundle, [&](const std::string& reference) {
    const std::string ending = engine::ReplaceAll(reference, ":", "/");
    for (const char* suffix : {".template.json", ".scene.json", ".piece.json"}) {
      for (const std::string& path : sources.List("assets", ending + suffix)) {
        // The slash keeps "kit:Button" from matching "bigkit/Button.template.json".
        if (path.ends_with("/" + ending + suffix)) return sources.ReadJson(path);
      }
    }
    return Json();
  });
}

Json FlattenUse(const Json& piece, const Json& parameters, const std::string& bundle, const Sources& sources) {
  return FlattenTemplate(Json::Members{{"use", piece}, {"with", parameters}}, bundle, sources);
}

}  // namespace bake
