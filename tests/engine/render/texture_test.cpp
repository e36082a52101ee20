#include "engine/render/texture.h"

#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include "engine/render/graphics_context.h"
#include "engine/render/render_texture.h"
#include "support/pictures.h"

namespace engine {
namespace {

using enum Texture::Use;

/// What the driver holds in one level of a texture.
Image LevelOf(unsigned texture, int level, int width, int height) {
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
  Image image(width, height);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glDeleteFramebuffers(1, &framebuffer);
  return image;
}

/// Opaque, so that the premultiplied copy holds the same.
Image Pattern(int width, int height) {
  Image image(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      image.At(x, y) = {static_cast<std::uint8_t>(37 * x + 11 * y), static_cast<std::uint8_t>(255 - 23 * x * y),
                        static_cast<std::uint8_t>((x ^ y) * 40), 255};
    }
  }
  return image;
}

Pixel Premultiplied(Pixel pixel) {
  for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
  return pixel;
}

/// A premultiplied picture made straight: mostly opaque, as a video's picture is, with clear and part-clear pixels at
/// either end of the runs of eight that are passed over whole, and among the three after the last run.
TEST(Texture, AStraightenedPictureDividesEveryPixelThatIsNotOpaque) {
  std::vector<Pixel> pixels(8 * 5 + 3, Pixel{200, 100, 40, 255});
  struct Placed {
    std::size_t at;
    Pixel pixel;
  };
  for (const auto& [at, pixel] : {Placed{0, {60, 30, 10, 64}}, Placed{7, {0, 0, 0, 0}}, Placed{8, {127, 127, 0, 128}},
                                  Placed{23, {1, 2, 3, 4}}, Placed{33, {250, 0, 90, 254}}, Placed{42, {9, 9, 9, 10}}}) {
    pixels[at] = pixel;
  }
  std::vector<Pixel> expected = pixels;
  for (Pixel& pixel : expected) {
    if (pixel.a == 0) continue;
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = std::min(*channel * 255 / pixel.a, 255);
  }
  Unpremultiply(pixels);
  for (std::size_t i = 0; i < pixels.size(); ++i) EXPECT_TRUE(pixels[i] == expected[i]) << "pixel " << i;
}

TEST(Texture, ItsMipLevelsAreThoseThatTheDriverWouldMake) {
  RequireGraphics();
  for (const auto& [width, height] : {std::pair(16, 8), std::pair(13, 6), std::pair(7, 1), std::pair(6, 9)}) {
    SCOPED_TRACE(testing::Message() << width << " x " << height);
    const Image picture = Pattern(width, height);
    GLuint made = 0;
    glGenTextures(1, &made);
    glBindTexture(GL_TEXTURE_2D, made);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    const Texture texture(picture);
    for (const Texture::Use use : {Surface, Flat}) {
      const unsigned name = texture.Prepare(use);
      const int levels = use == Flat ? 3 : std::bit_width(static_cast<unsigned>(std::max(width, height))) - 1;
      for (int level = 1; level <= levels; ++level) {
        SCOPED_TRACE(testing::Message() << "level " << level << (use == Flat ? " flat" : ""));
        const int w = std::max(width >> level, 1), h = std::max(height >> level, 1);
        EXPECT_LE(support::LargestDifference(LevelOf(name, level, w, h), LevelOf(made, level, w, h)), 1);
      }
    }
    glDeleteTextures(1, &made);
  }
}

TEST(Texture, ItsSmallerLevelsKeepTheColourOfWhatItShows) {
  RequireGraphics();
  // White dots on clear black at the left, and clear black at the right, as a picture of leaves or fur comes baked.
  Image picture(16, 16);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 8; ++x) {
      if ((x + y) % 2 == 0) picture.At(x, y) = {255, 255, 255, 255};
    }
  }
  const Texture texture(picture);
  for (const Texture::Use use : {Surface, Flat}) {
    const unsigned name = texture.Prepare(use);
    for (int level = 1; level <= 3; ++level) {
      SCOPED_TRACE(testing::Message() << "level " << level << (use == Flat ? " flat" : ""));
      const int size = 16 >> level;
      const Image shrunk = LevelOf(name, level, size, size);
      for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
          SCOPED_TRACE(testing::Message() << x << ", " << y);
          const Pixel& pixel = shrunk.At(x, y);
          if (x < size / 2) {
            EXPECT_NEAR(int{pixel.a}, 128, 1);
          }
          if (use == Flat) {
            EXPECT_NEAR(int{pixel.r}, int{pixel.a}, 1);  // Premultiplied, it was right before and stays so.
          } else if (x <= size / 2) {
            // Grey here would grey the dots far off; the clear column beside them lends the filter their white.
            EXPECT_GE(int{pixel.r}, 250);
            EXPECT_GE(int{pixel.b}, 250);
          }
        }
      }
    }
  }
}

TEST(Texture, APasteReachesTheDriversCopiesWithoutTheRestChanging) {
  RequireGraphics();
  Image expected(8, 6, {255, 255, 255, 0});
  Texture texture(expected);
  const auto paste = [&](const Image& part, int left, int top) {
    texture.Paste(part, left, top);
    expected.Paste(part, left, top);
  };
  paste(Pattern(3, 2), 2, 3);  // Before the driver has it.
  for (const Texture::Use use : {Surface, Flat}) texture.Prepare(use);
  const std::uint64_t edition = texture.Edition();
  Image halfClear = Pattern(4, 3);
  for (Pixel& pixel : halfClear.pixels) pixel.a = 128;
  paste(halfClear, 6, 4);  // Partly beyond the right and the bottom.
  paste(Pattern(2, 2), -1, -1);
  EXPECT_NE(texture.Edition(), edition);

  EXPECT_EQ(LevelOf(texture.Prepare(Surface), 0, 8, 6).pixels, expected.pixels);
  for (Pixel& pixel : expected.pixels) pixel = Premultiplied(pixel);
  EXPECT_EQ(LevelOf(texture.Prepare(Flat), 0, 8, 6).pixels, expected.pixels);
}

}  // namespace
}  // namespace engine
