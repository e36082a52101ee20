/*
 * Packs a repetitive text and checks that no cut and no changed byte makes unpacking give other
 * bytes.
 */
#include "engine/assets/bundle_archive.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(BundleArchive, ACutOrAlteredBundleNeverGivesWrongBytes) {
  const Bytes text = ToBytes("A puppy to come home to, a puppy to come home to.");
  const Bytes archive = *PackBundle({"b", {{"A.data.json", std::make_shared<Bytes>(text)}}});
  EXPECT_EQ(*UnpackBundle(archive)->files.at("A.data.json"), text);

  for (size_t at = 0; at < archive.size(); ++at) {
    EXPECT_FALSE(UnpackBundle(ByteView(archive).first(at))) << at;
    Bytes altered = archive;
    altered[at] ^= 0x55;
    // A changed byte need not be refused, but whatever still unpacks must hold the original text.
    // A cut always has to fail.
    if (const auto contents = UnpackBundle(altered)) {
      for (const auto& [name, bytes] : contents->files) EXPECT_EQ(*bytes, text) << at;
    }
  }
}

}  // namespace
}  // namespace engine
