#pragma once

#include <span>
#include <string_view>

namespace engine {

/// The GLSL that stands before every shader's own.
extern const std::string_view kCommonPrelude;
extern const std::string_view kVertexPrelude;
extern const std::string_view kFragmentPrelude;

/// What stands in for the common and vertex parts of a full-screen pass.
extern const std::string_view kFullScreenCommon;
extern const std::string_view kFullScreenVertex;

/// The shaders that need no bundle, in the format of a shader file. Each may include earlier ones.
std::span<const std::string_view> StandardShaderTexts();

}  // namespace engine
