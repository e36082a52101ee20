/*
 * Gives each layer name a small index on first use, and builds masks by setting or clearing the
 * bit at that index. Reading a name from a template therefore registers it too, even one that is
 * only taken out of a mask.
 */
#include "engine/scene/layer.h"

#include <deque>

namespace engine {
namespace {

constexpr size_t kLayerCount = 32;

// Appending to a deque leaves its elements where they are, so the views that Layer::Name hands out
// stay valid as layers are added.
std::deque<std::string>& Names() {
  static std::deque<std::string> names{"Default"};
  return names;
}

}  // namespace

Layer Layer::Named(std::string_view name) {
  const size_t index = std::ranges::find(Names(), name) - Names().begin();
  // An unknown name yields the size of the table as its index, so 32 means unknown and full; known
  // names end at 31. The caller then gets "Default".
  if (index == kLayerCount) {
    LogError("There is no room for the layer {0}", name);
    return {};
  }
  if (index == Names().size()) Names().emplace_back(name);
  Layer layer;
  layer._index = static_cast<std::uint8_t>(index);
  return layer;
}

std::string_view Layer::Name() const { return Names()[_index]; }

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (const std::string_view name : names) mask = mask.With(Layer::Named(name));
  return mask;
}

void FieldCodec<Layer>::Read(Layer& layer, const Json& json, FieldReader& reader) {
  if (!json.IsString()) return reader.Expected("the name of a layer", json);
  layer = Layer::Named(json.AsString());
}

void FieldCodec<LayerMask>::Read(LayerMask& mask, const Json& json, FieldReader& reader) {
  std::vector<std::string> names;
  FieldCodec<decltype(names)>::Read(names, json, reader);
  mask = {};
  for (const std::string& name : names) {
    if (name == "*") {
      mask = LayerMask::All();
    } else {
      // Entries apply in order: "*" then "-Default" leaves every bit but the lowest, while the
      // reverse order ends with all of them.
      mask = name.starts_with('-') ? mask.Without(Layer::Named(name.substr(1))) : mask.With(Layer::Named(name));
    }
  }
}

}  // namespace engine
