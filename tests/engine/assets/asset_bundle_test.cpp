#include "engine/assets/asset_bundle.h"

#include <gtest/gtest.h>

#include "engine/render/texture.h"
#include "engine/ui/sprite.h"

namespace engine {
namespace {

/// A picture with clear and half-clear pixels, whose colour under the alpha must survive.
Image Picture(int width, int height, int seed) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      image.At(x, y) = {static_cast<std::uint8_t>(seed + 37 * x), static_cast<std::uint8_t>(11 * y + seed),
                        static_cast<std::uint8_t>(x ^ y), static_cast<std::uint8_t>(x * 50)};
    }
  }
  return image;
}

BundleContents TwoPictures() {
  BundleContents contents{.name = "pictures"};
  contents.files["Paper.webp"] = std::make_shared<Bytes>(EncodeWebp(Picture(6, 4, 1)));
  contents.files["Stamp.webp"] = std::make_shared<Bytes>(EncodeWebp(Picture(3, 5, 90)));
  contents.files["Letter.data.json"] = std::make_shared<Bytes>(ToBytes("{}"));
  return contents;
}

TEST(AssetBundle, PicturesDecodedAheadLoadAsTheyWouldHaveDecoded) {
  BundleContents contents = TwoPictures();
  DecodePicturesAhead(contents, 2);
  ASSERT_EQ(contents.decoded.size(), 2u);
  const Bytes* paperFile = contents.files.at("Paper.webp").get();
  const AssetBundle bundle(std::move(contents));

  // A texture and a sprite each take their own picture, which is the one that the file holds.
  std::shared_ptr<Texture> paper = *bundle.Load<Texture>("Paper");
  EXPECT_EQ(paper->Edit().pixels, Picture(6, 4, 1).pixels);
  const std::shared_ptr<Sprite> stamp = *bundle.Load<Sprite>("Stamp");
  EXPECT_EQ(stamp->shape.size, Vec2(3, 5));
  EXPECT_EQ(stamp->texture->Edit().pixels, Picture(3, 5, 90).pixels);
  EXPECT_FALSE(bundle.TakeDecoded(paperFile)) << "the load took it";

  // Loaded again once the first is gone, it decodes its file as it did before.
  const std::weak_ptr<Texture> first = paper;
  paper.reset();
  ASSERT_TRUE(first.expired());
  EXPECT_EQ((*bundle.Load<Texture>("Paper"))->Edit().pixels, Picture(6, 4, 1).pixels);
}

TEST(AssetBundle, ABundleOfManyPicturesOrOfABrokenOneDecodesWhatItCanOnLoad) {
  BundleContents many = TwoPictures();
  DecodePicturesAhead(many, 1);
  EXPECT_TRUE(many.decoded.empty());

  BundleContents broken = TwoPictures();
  broken.files["Paper.webp"] = std::make_shared<Bytes>(ToBytes("not a picture"));
  DecodePicturesAhead(broken, 2);
  EXPECT_EQ(broken.decoded.size(), 1u);
  const AssetBundle bundle(std::move(broken));
  EXPECT_FALSE(bundle.Load<Texture>("Paper"));
  EXPECT_EQ((*bundle.Load<Texture>("Stamp"))->Edit().pixels, Picture(3, 5, 90).pixels);
}

}  // namespace
}  // namespace engine
