/*
 * Builds a linked GL program from a shader's source and a variant, and looks up where its uniforms
 * live. `Compile` calls `Link`, which puts the same declarations before both stages, compiles them
 * through `Attach` and links them; the first failure travels back as an `Error` with the driver's
 * log. Locations are fetched after a successful link, as they do not exist earlier. The `Set`
 * overloads write to the program in use, so `Use` has to come first.
 */
#include "engine/render/program.h"

#include "engine/render/gl.h"
#include "engine/render/standard_shaders.h"

namespace engine {
namespace {

// `Compile` stores the location of name i at index i, so the order must follow `Uniform`. The
// assertion below catches a differing count, but not two names swapped.
constexpr const char* kUniformNames[] = {"uModel",          "uNormalMatrix",   "uFocusBone",    "uView",
                                         "uViewProjection", "uCameraPosition", "uKeyDirection", "uRimDirection",
                                         "uKeyColor",       "uSkyColor",       "uBounceColor",  "uRimColor",
                                         "uTint",           "uTime",           "uShell",        "uShellCount"};
static_assert(std::size(kUniformNames) == static_cast<std::size_t>(Uniform::Count));

using Log = std::array<char, 2048>;

/// The version, the variant's definitions and the uniforms: what both stages begin with.
std::string Declarations(const ShaderSource& source, ShaderVariant variant) {
  // Indexed by a property's `components`: 0 is a texture, 1 to 4 a float or vector of that many.
  // Any other value would read outside the table.
  constexpr const char* kTypes[] = {"sampler2D", "float", "vec2", "vec3", "vec4"};
  // GLSL ES accepts the version only at the very start, so all other text is appended after it.
  std::string text = "#version 300 es\n";
  if (variant.skinned) text += "#define SKINNED\n";
  text += kCommonPrelude;
  for (std::size_t place = 0; place < source.properties.size(); ++place) {
    const ShaderProperty& property = source.properties[place];
    text += std::string("uniform ") + kTypes[property.components] + ' ' + property.name + ";\n";
    // Bit `place` belongs to the property at that index: a `propertiesSet` of 5 defines the first
    // and the third. The name is joined on as it is, so `uGlow` would give `HASuGlow`.
    if (variant.propertiesSet >> place & 1) text += "#define HAS" + property.name + '\n';
  }
  return text;
}

Result<> Attach(GLuint program, GLenum stage, const std::string& text) {
  const GLuint shader = glCreateShader(stage);
  const char* characters = text.c_str();
  glShaderSource(shader, 1, &characters, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  // Zeroed, so that it reads as an empty string if the driver writes nothing. A longer log is cut
  // to fit.
  Log log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  glAttachShader(program, shader);
  glDeleteShader(shader);  // The program keeps it alive.
  if (compiled) return {};
  return Error{std::string(stage == GL_VERTEX_SHADER ? "vertex stage: " : "fragment stage: ") + log.data()};
}

Result<> Link(GLuint program, const ShaderSource& source, ShaderVariant variant) {
  // A source without a vertex stage is a full-screen pass and gets the shared vertex stage and its
  // common text.
  const bool fullScreen = source.vertex.empty();
  const std::string declarations = Declarations(source, variant);
  // The `#line` restarts the numbering, so that lines in an error log count within the stage's own
  // text and not from the top of the joined one. A directive must begin its line, so the text
  // before it has to end in a line break.
  const std::string common = std::string(fullScreen ? kFullScreenCommon : "") + source.common + "#line 1\n";
  const std::string vertex = fullScreen ? std::string(kFullScreenVertex) : source.vertex;
  const std::pair<GLenum, std::string> stages[] = {
      {GL_VERTEX_SHADER, declarations + std::string(kVertexPrelude) + common + vertex},
      {GL_FRAGMENT_SHADER, declarations + std::string(kFragmentPrelude) + common + source.fragment}};
  for (const auto& [stage, text] : stages) {
    if (Result<> attached = Attach(program, stage, text); !attached) return attached;
  }
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return {};
  Log log{};
  glGetProgramInfoLog(program, log.size(), nullptr, log.data());
  return Error{log.data()};
}

}  // namespace

Result<std::unique_ptr<Program>> Program::Compile(const ShaderSource& source, ShaderVariant variant) {
  auto program = std::make_unique<Program>();
  const GLuint name = program->_program.Name();
  if (const Result<> linked = Link(name, source, variant); !linked) return linked.Failure();

  for (std::size_t i = 0; i < program->_uniforms.size(); ++i) {
    // A uniform that the variant does not use gets -1, which GL ignores when it is set, so callers
    // may set it all the same.
    program->_uniforms[i] = glGetUniformLocation(name, kUniformNames[i]);
  }
  for (const ShaderProperty& property : source.properties) {
    // One entry for each property, even at -1, keeps the indices in step with `source.properties`.
    program->_properties.push_back(glGetUniformLocation(name, property.name.c_str()));
  }
  return program;
}

void Program::Use() { glUseProgram(_program.Name()); }

void Program::Set(Uniform uniform, float value) const { glUniform1f(Location(uniform), value); }

void Program::Set(Uniform uniform, const Vec3& value) const { glUniform3fv(Location(uniform), 1, &value.x); }

void Program::Set(Uniform uniform, const glm::mat3& value) const {
  // Not transposed, as glm stores matrices by column just as GL reads them; the address of the
  // first float stands for the whole matrix.
  glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::Set(Uniform uniform, const Mat4& value) const {
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

}  // namespace engine
