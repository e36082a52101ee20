/*
 * Draws SVG markup into an image through librsvg and Cairo, then converts Cairo's pixels to
 * straight alpha. Failures to load or to render come back as an error with the library's message.
 */
#include "bake/interface/svg_raster.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstring>
#include <memory>

namespace bake {
namespace {

using engine::Image;

// Frees the GError once its message is taken. It may be null, in which case the stock message
// stands in.
engine::Error TakeError(GError* error) {
  engine::Error taken{error ? error->message : "it cannot be drawn"};
  g_clear_error(&error);
  return taken;
}

Image ToStraightAlpha(cairo_surface_t* surface) {
  // Cairo may hold back drawing, so it has to flush before the pixels are read directly.
  cairo_surface_flush(surface);
  Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
  for (int y = 0; y < image.height; ++y) {
    const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
    for (int x = 0; x < image.width; ++x) {
      std::uint32_t argb;
      // Cairo stores a pixel as one 32-bit number in the machine's byte order, so the shifts work
      // on the number and not on its bytes.
      std::memcpy(&argb, row + x * sizeof argb, sizeof argb);
      const auto alpha = static_cast<std::uint8_t>(argb >> 24);
      // Avoids a division by zero below.
      if (alpha == 0) continue;
      const auto channel = [&](int shift) {
        // Undoes the multiplication by alpha, rounding to nearest: 64 at alpha 128 gives (16320 +
        // 64) / 128 = 128.
        return static_cast<std::uint8_t>(((argb >> shift & 0xFF) * 255 + alpha / 2) / alpha);
      };
      image.At(x, y) = {channel(16), channel(8), channel(0), alpha};
    }
  }
  return image;
}

}  // namespace

engine::Result<Image> RasteriseSvg(std::string_view markup, int width, int height) {
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> document(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(markup.data()), markup.size(), &error), g_object_unref);
  if (!document) return TakeError(error);

  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> painter(cairo_create(surface.get()), cairo_destroy);
  const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
  if (!rsvg_handle_render_document(document.get(), painter.get(), &viewport, &error)) return TakeError(error);

  return ToStraightAlpha(surface.get());
}

}  // namespace bake
