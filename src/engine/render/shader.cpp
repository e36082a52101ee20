/*
 * Turns shader sources into shared Shader objects, finds them by name and compiles their programs
 * on demand. Standard shaders are parsed together at the first lookup and kept; the others are
 * listed by weak pointers, so the list keeps none alive. Programs belong to a table keyed by
 * source text that outlives the shaders, each of which points to its entry.
 */
#include "engine/render/shader.h"

#include <algorithm>
#include <array>

#include "engine/assets/asset_reader.h"
#include "engine/render/program.h"
#include "engine/render/standard_shaders.h"

namespace engine {
namespace {

using ShaderList = std::vector<std::shared_ptr<Shader>>;

std::shared_ptr<Shader> FindIn(const ShaderList& shaders, std::string_view name) {
  for (const auto& shader : shaders) {
    if (shader->Source().name == name) return shader;
  }
  return nullptr;
}

ShaderList ParseStandardShaders() {
  ShaderList shaders;
  // Looks only among those parsed so far, so a standard text must come after the ones it names.
  const auto earlier = [&](const std::string& name) { return &FindIn(shaders, name)->Source(); };
  for (const std::string_view text : StandardShaderTexts()) {
    shaders.push_back(std::make_shared<Shader>(*ShaderSource::Parse(text, earlier)));
  }
  return shaders;
}

std::vector<std::weak_ptr<Shader>> loaded;

/// All that a program is built from but for its variant.
std::string ProgramText(const ShaderSource& source) {
  // The zero bytes keep the parts apart: "ab" with "c" must not give the same text as "a" with
  // "bc".
  std::string text = source.common + '\0' + source.vertex + '\0' + source.fragment;
  for (const ShaderProperty& property : source.properties) {
    text += '\0' + property.name + static_cast<char>('0' + property.components);
  }
  return text;
}

}  // namespace

struct Shader::Programs {
  std::string text;
  std::vector<std::pair<ShaderVariant, std::unique_ptr<Program>>> variants;
};

ENGINE_ASSET(Shader);

Result<std::shared_ptr<Shader>> Shader::Load(AssetReader& reader) {
  // Held outside the lambda so that the source it points to outlives the call.
  std::shared_ptr<Shader> included;
  Result<ShaderSource> source = ShaderSource::Parse(AsText(reader.Data()), [&](const std::string& name) {
    included = reader.Find<Shader>(name);
    return included ? &included->Source() : nullptr;
  });
  if (!source) return source.Failure();
  if (source->name.empty()) source->name = reader.Name();
  return Create(*std::move(source));
}

Shader::Shader(ShaderSource source) : _source(std::move(source)) {
  // Never destroyed, since statics hold shaders.
  static auto& built = *new std::vector<std::unique_ptr<Programs>>;
  std::string text = ProgramText(_source);
  const auto same =
      std::ranges::find(built, text, [](const auto& programs) -> const std::string& { return programs->text; });
  // Entries are held by pointer, so this address stays good when the list grows.
  _programs = same != built.end() ? same->get()
                                  : built.emplace_back(std::make_unique<Programs>(Programs{std::move(text), {}})).get();
  constexpr std::string_view kTime = "uTime";
  // A plain text search: a longer name such as "uTimeScale" counts too.
  _animates = std::ranges::any_of(std::array{&_source.common, &_source.vertex, &_source.fragment},
                                  [&](const std::string* text) { return text->find(kTime) != std::string::npos; });
}

Shader::~Shader() = default;

std::shared_ptr<Shader> Shader::Create(ShaderSource source) {
  auto shader = std::make_shared<Shader>(std::move(source));
  std::erase_if(loaded, [](const std::weak_ptr<Shader>& entry) { return entry.expired(); });
  loaded.push_back(shader);
  return shader;
}

std::shared_ptr<Shader> Shader::Find(std::string_view name) {
  // A standard shader wins over a loaded one of the same name; among the loaded, the earliest made
  // wins.
  if (auto standard = BuiltIn(name)) return standard;
  for (const std::weak_ptr<Shader>& entry : loaded) {
    if (auto shader = entry.lock(); shader && shader->Source().name == name) return shader;
  }
  return nullptr;
}

std::shared_ptr<Shader> Shader::BuiltIn(std::string_view name) {
  static const ShaderList standard = ParseStandardShaders();
  return FindIn(standard, name);
}

Program* Shader::ProgramFor(ShaderVariant variant) const {
  for (const auto& [compiled, program] : _programs->variants) {
    if (compiled == variant) return program.get();
  }
  Result<std::unique_ptr<Program>> program = Program::Compile(_source, variant);
  if (!program) LogError("The shader {0} does not compile: {1}", _source.name, program.Message());
  // A failure is stored as null, so the loop above finds it next time and nothing is compiled or
  // logged again.
  return _programs->variants.emplace_back(variant, program ? std::move(*program) : nullptr).second.get();
}

}  // namespace engine
