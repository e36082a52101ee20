#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/assets/image.h"
#include "engine/core/bytes.h"
#include "engine/core/result.h"

/// A bundle on disk is a zip archive whose comment is the bundle's name. Both directions are safe on any thread.
namespace engine {

struct BundleContents {
  std::string name;
  std::map<std::string, std::shared_ptr<const Bytes>, std::less<>> files;
  std::uint32_t edition = 0;  ///< Tells a bundle from its update.
  /// Pictures decoded ahead by the thread that read the bundle, by the file that they were decoded from.
  std::map<const Bytes*, Image> decoded;
};

/// The same contents always give the same bytes.
Result<Bytes> PackBundle(const BundleContents& contents);

/// Checks every file, so a bundle that unpacks is whole.
Result<BundleContents> UnpackBundle(ByteView archive);

/// Decodes the pictures of a bundle that holds at most `mostPictures`, so that a thread that reads bundles can spare
/// the frame that loads them the decoding. A bundle of many, like a sheet of icons of which a screen shows a few, is
/// left as it is; so is a picture that does not decode, which fails when it is loaded.
void DecodePicturesAhead(BundleContents& contents, std::size_t mostPictures);

}  // namespace engine
