#pragma once

#include <string>

#include "bake/icons/studio.h"
#include "bake/pipeline/plan.h"

namespace bake {

/// A picture of the staged `subject`, framed to fit, at the best quality. It clears the stage.
engine::Image RenderIcon(engine::Node& subject, const Shot& shot = {});

/// Adds a job that writes `name`.png into `bundle`, showing the template or model "bundle:Name" that `subject` names.
/// The caller names, with `After`, the jobs that make the subject and all that it uses.
Job& AddIconJob(Plan& plan, const std::string& subject, const std::string& bundle, const std::string& name,
                const Shot& shot = {});

}  // namespace bake
