/*
 * Copies each shader source below assets into its bundle, and compiles the baked shaders as a
 * check.
 */
#include "bake/pipeline/checks.h"
#include "bake/pipeline/plan.h"
#include "engine/render/graphics_context.h"
#include "engine/render/program.h"

namespace bake {

using engine::Shader;

BAKE_RECIPE(Shaders) {
  for (const std::string& path : plan.Source().List("assets", Shader::kSuffix)) {
    // The job runs after this loop has ended, so it holds its own copy of the path.
    const auto copy = [path](JobContext& job) {
      job.Write(BundleOf(path), AssetNameOf(path).append(Shader::kSuffix), job.Source().Read(path));
    };
    plan.Add(path, copy).Reads({path});
  }
}

/// The game compiles a shader only when it first draws with it, which may be hours into play.
BAKE_CHECK(ShadersCompile) {
  OrRefuse(engine::OpenGraphics(), "shaders");
  for (const auto& bundle : content.Bundles()) {
    for (const std::string& name : bundle->AssetNames(Shader::kSuffix)) {
      const auto shader = content.Load<Shader>(bundle->Name(), name);
      const engine::ShaderSource& source = shader->Source();
      if (source.fragment.find("main(") == std::string::npos) continue;  // It is only there to be included.
      engine::ShaderVariant everything{.skinned = true};
      for (size_t place = 0; place < source.properties.size(); ++place) {
        const engine::ShaderProperty& property = source.properties[place];
        // Bit n stands for property n. For a texture, a plain number and a switch in that order,
        // bits 0 and 2 are set, which makes 5.
        everything.propertiesSet |= std::uint64_t{property.IsTexture() || property.isSwitch} << place;
      }
      // Only the barest and the fullest variant are compiled, not the mixtures between them.
      for (const engine::ShaderVariant variant : {engine::ShaderVariant(), everything}) {
        OrRefuse(engine::Program::Compile(source, variant), bundle->Name() + ":" + name + ".shader");
      }
    }
  }
}

}  // namespace bake
