#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/core/field_codecs.h"

namespace engine {

/// A named group of nodes that cameras and rays can pick out. A name is a layer from its first use; there may be 32.
class Layer {
 public:
  /// The layer "Default".
  Layer() = default;
  static Layer Named(std::string_view name);

  std::string_view Name() const;
  std::uint32_t Bit() const { return 1u << _index; }

  bool operator==(const Layer&) const = default;

 private:
  std::uint8_t _index = 0;
};

/// A set of layers, as a camera draws or a ray meets them.
struct LayerMask {
  static constexpr LayerMask All() { return {~0u}; }
  static LayerMask Of(std::initializer_list<std::string_view> names);

  bool Contains(Layer layer) const { return (bits & layer.Bit()) != 0; }
  LayerMask With(Layer layer) const { return {bits | layer.Bit()}; }
  LayerMask Without(Layer layer) const { return {bits & ~layer.Bit()}; }

  std::uint32_t bits = 0;
};

template <>
struct FieldCodec<Layer> {
  static void Read(Layer& layer, const Json& json, FieldReader& reader);
};

/// A list of names, in which "*" is every layer and "-Name" takes one out again.
template <>
struct FieldCodec<LayerMask> {
  static void Read(LayerMask& mask, const Json& json, FieldReader& reader);
};

}  // namespace engine
