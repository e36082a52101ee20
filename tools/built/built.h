#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/asset_bundle.h"
#include "engine/core/bytes.h"

/// What the build made beside its programs, for the tools, the tests, the benches and the fuzzer that read it.
namespace built {

/// The folder above `bin`, where the bake leaves `bundles`, `packaged` and `content`.
std::string Folder();

/// Every bundle of the last bake, side by side.
std::string BundlesFolder();

/// A file below `Folder()`, such as "bundles/kit". The program stops when it is missing, saying how to make it.
engine::Bytes Read(std::string_view path);

/// One of the baked bundles, opened as the game opens a download. The program stops when it is missing or damaged.
std::shared_ptr<engine::AssetBundle> OpenBundle(std::string_view name);

}  // namespace built
