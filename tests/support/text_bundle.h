#pragma once

#include <map>
#include <string>

#include "engine/assets/asset_bundle.h"

namespace support {

/// An open bundle whose files are written in the test.
inline engine::AssetBundle TextBundle(std::string name, const std::map<std::string, std::string>& files) {
  engine::BundleContents contents{std::move(name)};
  for (const auto& [file, text] : files) contents.files[file] = std::make_shared<engine::Bytes>(engine::ToBytes(text));
  return engine::AssetBundle(std::move(contents));
}

}  // namespace support
