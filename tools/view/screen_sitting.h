#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/assets/asset_bundle.h"
#include "engine/assets/image.h"
#include "view/options.h"

namespace view {

/// Gives the interface its font, and the texts of these bundles in the language of the options.
void PrepareInterface(std::span<const std::shared_ptr<engine::AssetBundle>> bundles, const Options& options);

/// A template of the interface, "bundle:Name", opened and at rest. The game's own components are left out, since they
/// would look for a running game.
engine::Image PhotographScreen(const std::string& subject, const Options& options);

}  // namespace view
