/*
 * Feeds Byte2Png one valid picture and several damaged copies of it, which must be refused from
 * their length, signature or stated size.
 */
#include <gtest/gtest.h>

#include "engine/assets/image.h"
#include "game/devtools/widgets/image_util.h"

namespace game::devtools {
namespace {

// In a PNG the width is at byte 16 and the height at byte 20, after the signature and the header
// chunk's length and type. Both have the highest byte first, so the shifts run 24, 16, 8, 0.
engine::Bytes WithSize(engine::Bytes png, std::uint32_t width, std::uint32_t height) {
  for (int i = 0; i < 4; ++i) {
    png[16 + i] = static_cast<std::uint8_t>(width >> (24 - 8 * i));
    png[20 + i] = static_cast<std::uint8_t>(height >> (24 - 8 * i));
  }
  return png;
}

TEST(ImageUtil, APngIsReadAndDataThatCouldMakeNoTextureIsRefused) {
  const engine::Bytes png = engine::EncodePng(engine::Image(3, 2, {255, 0, 0, 255}));
  const auto texture = ImageUtil::Byte2Png(png);
  ASSERT_TRUE(texture) << texture.Message();
  EXPECT_EQ(ImageUtil::PngSize(png)->first, 3u);

  // One byte short of the 24 that hold both sizes.
  const engine::Bytes shortData(png.begin(), png.begin() + 23);
  engine::Bytes notPng = png;
  notPng[1] = 'J';
  const engine::Bytes refused[] = {shortData,
                                   notPng,
                                   WithSize(png, 0, 2),
                                   WithSize(png, 3, 0),
                                   WithSize(png, 0xFFFFFFFF, 0xFFFFFFFF),
                                   WithSize(png, 8193, 2)};
  for (const engine::Bytes& bytes : refused) EXPECT_FALSE(ImageUtil::Byte2Png(bytes));
}

}  // namespace
}  // namespace game::devtools
