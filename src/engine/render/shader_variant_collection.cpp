/*
 * Asks shaders for their listed programs ahead of use, turning each entry's property names into
 * the bits that pick a variant.
 */
#include "engine/render/shader_variant_collection.h"

#include <algorithm>

#include "engine/render/graphics_context.h"
#include "engine/render/shader.h"

namespace engine {

ENGINE_DATA_ASSET(ShaderVariantCollection);

void ShaderVariantCollection::Variant::Declare(Fields& fields) {
  fields.Required("shader", shader);
  fields("textures", textures);
  fields("skinned", skinned);
}

void ShaderVariantCollection::WarmUp() const {
  if (!HasGraphics()) return;
  for (const Variant& entry : _variants) {
    const std::vector<ShaderProperty>& properties = entry.shader->Source().properties;
    ShaderVariant variant{.skinned = entry.skinned};
    // A property's bit is its place in the shader's list: if only the second is named, the set is
    // 2. Names that the shader lacks set nothing. Places must stay below 64.
    for (std::size_t place = 0; place < properties.size(); ++place) {
      if (std::ranges::count(entry.textures, properties[place].name) > 0)
        variant.propertiesSet |= std::uint64_t{1} << place;
    }
    entry.shader->ProgramFor(variant);
  }
}

}  // namespace engine
