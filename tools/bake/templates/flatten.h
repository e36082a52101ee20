#pragma once

#include <functional>
#include <string>

#include "bake/pipeline/sources.h"

namespace bake {

/// Gives the source of the template "bundle:Name", or null.
using TemplateFinder = std::function<engine::Json(const std::string& reference)>;

/// Resolves "use", "params", "with", "repeat", "if" and "slot" in a template or scene of `bundle`, as
/// docs/content.md describes them.
engine::Json FlattenTemplate(const engine::Json& source, const std::string& bundle, const TemplateFinder& find);

/// The same with the templates under assets/. Do it in the recipe and make the result the job's key, or let the job
/// read the folders of the templates that it uses.
engine::Json FlattenTemplate(const engine::Json& source, const std::string& bundle, const Sources& sources);

/// A template of `bundle` that is `piece` with `parameters` and nothing more, flattened: the form of every template
/// that a recipe generates.
engine::Json FlattenUse(const engine::Json& piece, const engine::Json& parameters, const std::string& bundle,
                        const Sources& sources);

}  // namespace bake
