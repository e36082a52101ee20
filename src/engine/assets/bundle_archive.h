#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/bytes.h"
#include "engine/core/result.h"

/// A bundle on disk is a zip archive whose comment is the bundle's name. Both directions are safe on any thread.
namespace engine {

struct BundleContents {
  std::string name;
  std::map<std::string, std::shared_ptr<const Bytes>, std::less<>> files;
  std::uint32_t edition = 0;  ///< Tells a bundle from its update.
};

/// The same contents always give the same bytes.
Result<Bytes> PackBundle(const BundleContents& contents);

/// Checks every file, so a bundle that unpacks is whole.
Result<BundleContents> UnpackBundle(ByteView archive);

}  // namespace engine
