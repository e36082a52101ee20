#pragma once

#include <memory>
#include <string_view>

#include "engine/assets/asset_bundle.h"
#include "engine/core/result.h"

namespace app {

/// A bundle that comes with the program, so that it is there before any download. The error says how to mend it.
engine::Result<std::shared_ptr<engine::AssetBundle>> OpenPackaged(std::string_view name);

/// Gives every text the packaged font, which has the glyphs of both languages.
engine::Result<> InstallFont();

}  // namespace app
