#pragma once

#include <string>

#include "bake/pipeline/job.h"

namespace bake::shapes {

/// A shape list only orders its templates, scenes and icons. Jobs of their own fill the orders, so that changing a
/// template bakes no geometry again, and only the icons wait for the main thread.
void WriteOrders(JobContext& job, const std::string& listPath, const engine::Json& orders);

/// Templates and scenes.
void FillTemplateOrders(JobContext& job, const std::string& listPath);

void FillIconOrders(JobContext& job, const std::string& listPath);

}  // namespace bake::shapes
