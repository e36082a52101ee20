/*
 * Turns a template's JSON into a dormant tree of nodes, from which copies are made. Read parses
 * the file and hands it to a TreeBuilder, which works in two passes: Build creates nodes and
 * components and sets the nodes' own properties, while queueing the components' JSON;
 * ReadComponents then fills in the fields and validates. The builder is itself the reader that the
 * fields are given, so its FindObject resolves their references from the component being read.
 * Failures gather in the builder, whose outcome Read returns.
 */
#include "engine/scene/template.h"

#include <cctype>

#include "engine/assets/asset_reader.h"
#include "engine/core/strings.h"
#include "engine/core/type_name.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Built on first use, so keys can be registered during static initialisation in whatever order
// that runs.
std::map<std::string_view, NodeKeyReader>& NodeKeys() {
  static std::map<std::string_view, NodeKeyReader> keys;
  return keys;
}

/// Each step of the path is a name somewhere below the step before.
Node* Descend(Node& from, std::string_view path) {
  Node* node = &from;
  for (const std::string_view step : Split(path, '/')) {
    // A step that finds nothing leaves null, which the remaining steps keep. "../Panel" goes to
    // the parent and searches for "Panel" below it.
    if (node && step != ".") node = step == ".." ? node->Parent() : node->Search(step).Get();
  }
  return node;
}

/// Builds the whole tree first and reads the components' fields after, so that they can refer to any node.
class TreeBuilder final : public AssetReader {
 public:
  explicit TreeBuilder(const AssetReader& file) : AssetReader(file) {}

  void Build(Node& node, const Json& json) {
    const Scope scope(*this, node.Name());
    if (!json.IsObject()) return Expected("a node", json);
    // Registered keys are read in the map's order, not the file's.
    for (const auto& [key, read] : NodeKeys()) {
      const Scope keyScope(*this, key);
      if (json.Has(key)) read(node, json[key], *this);
    }

    Json properties = Json::Members();
    for (const auto& [key, value] : json.Entries()) {
      // A capital first letter marks a component; other keys are the node's own properties or
      // registered keys.
      if (std::isupper(static_cast<unsigned char>(key[0]))) {
        AddComponent(node, key, value);
      } else if (!NodeKeys().contains(key)) {
        // These two stay as empty entries, so that ReadProperties knows the keys without being
        // handed whole subtrees.
        properties.Set(key, key == "children" || key == "edit" ? Json() : value);
      }
    }
    ReadProperties(node, properties);

    for (const Json& child : json["children"].Items()) Build(Node::Create(child["name"].AsString(), &node), child);
    // Edits come after the children, so a path can reach nodes from a registered key or from
    // "children". The target goes through Build again, so an edit can itself add components,
    // children and further edits.
    for (const auto& [path, edit] : json["edit"].Entries()) {
      if (Node* target = Descend(node, path)) {
        Build(*target, edit);
      } else {
        Fail(Format("there is no node {0} to edit", path));
      }
    }
    // Last, because the layer has to reach the children made above.
    if (json.Has("layer")) InheritLayer(node);
  }

  void ReadComponents() {
    for (auto& [component, json] : _components) {
      const Scope scope(*this, PlaceOf(*component));
      // FindObject starts its search here, so this must be set before the fields are read.
      _referrer = &component->GetNode();
      bool enabled = true;
      Fields fields = FieldsOf(*component);
      fields("enabled", enabled);
      fields.Read(json, *this);
      component->SetEnabled(enabled);
    }
    // Validation runs only when all fields were read without failure, and after all of them are
    // filled in, since a component may look at another.
    if (!Outcome()) return;
    for (const auto& [component, json] : _components) {
      const Scope scope(*this, PlaceOf(*component));
      if (const Result<> valid = component->Validate(); !valid) Fail(valid.Message());
    }
  }

  /// The nearest match wins, so a widget finds its own "Label" wherever it is used.
  Object* FindObject(std::string_view path, ObjectTest suits) override {
    // For a component on Screen/Panel/Button, "Label" is sought below Button, then Panel, then
    // Screen. The first node that the path reaches decides: if it doesn't suit, the search fails
    // rather than going further up.
    for (Node* around = _referrer; around; around = around->Parent()) {
      Node* node = Descend(*around, path);
      if (!node) continue;
      if (suits(*node)) return node;
      for (const auto& component : node->Components()) {
        if (suits(*component)) return component.get();
      }
      Fail(Format("{0} has no component of the field's type", node->Path()));
      return nullptr;
    }
    Fail(Format("there is no node {0}", path));
    return nullptr;
  }

 private:
  static std::string PlaceOf(const Component& component) {
    return component.GetNode().Path() + "." + TypeName(typeid(component));
  }

  /// "Class#label" is a further component of one class. A plain "Class" that a model brought along is only changed.
  void AddComponent(Node& node, std::string_view key, const Json& fields) {
    const std::string_view className = key.substr(0, key.find('#'));
    const ComponentFactory factory = FindComponentFactory(className);
    if (!factory) return Fail(Format("no component is called {0}", className));
    const auto isNamed = [&](const auto& component) { return TypeName(typeid(*component)) == key; };
    const auto existing = std::ranges::find_if(node.Components(), isNamed);
    // A labelled key equals no type name, so it adds a component; a plain key reuses one of that
    // class if the node has it.
    _components.emplace_back(existing == node.Components().end() ? &node.Add(factory) : existing->get(), fields);
  }

  void ReadProperties(Node& node, const Json& json) {
    // Starting from the present values means that an edit changes only the properties it names.
    std::string name = node.Name();
    std::string tag = node.Tag();
    Layer layer = node.GetLayer();
    bool active = node.IsActive();
    Vec3 position = node.LocalPosition();
    Quat rotation = node.LocalRotation();
    Vec3 scale = node.LocalScale();
    Json readElsewhere;

    Fields fields;
    fields("name", name);
    fields("tag", tag);
    fields("layer", layer);
    fields("active", active);
    fields("position", position);
    fields("rotation", rotation);
    fields("scale", scale);
    fields("children", readElsewhere);
    fields("edit", readElsewhere);
    fields.Read(json, *this);

    node.SetName(name);
    node.SetTag(tag);
    node.SetLayer(layer);
    node.SetActive(active);
    node.SetLocalPose(position, rotation, scale);
    if (json.Has("layer")) _layered.push_back(&node);
  }

  void InheritLayer(const Node& node) {
    for (Node* child : node.Children()) {
      // A node that names its own layer also shields its subtree, which has already inherited from
      // it.
      if (std::ranges::count(_layered, child) > 0) continue;
      child->SetLayer(node.GetLayer());
      InheritLayer(*child);
    }
  }

  // The JSON is held by reference, so the parsed document must outlive the builder.
  std::vector<std::pair<Component*, const Json&>> _components;
  std::vector<const Node*> _layered;  ///< Those that name their own layer.
  Node* _referrer = nullptr;
};

std::vector<const Template*>& LoadedTemplates() {
  static auto& loaded = *new std::vector<const Template*>;  // Never destroyed, since statics hold templates.
  return loaded;
}

}  // namespace

ENGINE_ASSET(Template);

Template::Template(std::string name) : _root(World::Get().NewDormantNode(std::move(name))) {
  LoadedTemplates().push_back(this);
}

Template::~Template() {
  std::erase(LoadedTemplates(), this);
  DestroyImmediate(_root);
}

std::span<const Template* const> Template::Loaded() { return LoadedTemplates(); }

Result<std::shared_ptr<Template>> Template::Load(AssetReader& reader) {
  auto loaded = std::make_shared<Template>(std::string(reader.Name()));
  // On failure the half-built template is dropped here, and its destructor destroys the nodes and
  // takes it off the loaded list.
  if (const Result<> read = loaded->Read(reader); !read) return read.Failure();
  return loaded;
}

Result<> Template::Read(AssetReader& reader) {
  const Result<Json> json = reader.ParseJson();
  if (!json) return json.Failure();
  TreeBuilder builder(reader);
  builder.Build(*_root, *json);
  builder.ReadComponents();
  return builder.Outcome();
}

// The first reader for a key stays, and a second registration returns false. The map keeps only a
// view of the key, so its text must stay alive.
bool RegisterNodeKey(std::string_view key, NodeKeyReader read) { return NodeKeys().emplace(key, read).second; }

}  // namespace engine
