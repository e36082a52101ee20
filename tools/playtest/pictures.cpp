/*
 * Draws the running game into an off-screen texture and reads it back as an image, alone or as one
 * tile of a film, and writes images out as PNG. A film moves the game on through the player's
 * waits after each tile, so a failure during play can end it early.
 */
#include "playtest/pictures.h"

#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/render/graphics_context.h"
#include "engine/render/render_texture.h"
#include "engine/runtime/frame_loop.h"

namespace playtest {
namespace {

constexpr int kFilmPictureHeight = 640;
constexpr int kFilmColumns = 4;
constexpr int kFilmGap = 6;
constexpr int kMostFilmPictures = 64;

}  // namespace

engine::Image TakePicture(int height) {
  if (const engine::Result<> opened = engine::OpenGraphics(); !opened) throw Failure(opened.Message());
  engine::RenderTexture screen(engine::Screen::WidthFor(height), height);
  engine::DrawFrame(screen);
  engine::Image picture = screen.ReadPixels();
  engine::EndFrame();  // The frame is drawn and handed on, as a window's is.
  return picture;
}

engine::Image TakeFilm(Player& player, double seconds, int pictures) {
  pictures = std::clamp(pictures, 1, kMostFilmPictures);
  const int columns = std::min(pictures, kFilmColumns);
  // Rounds up, so that a part-filled row still counts: 10 pictures in 4 columns need (10 + 3) / 4
  // = 3 rows.
  const int rows = (pictures + columns - 1) / columns;
  const engine::Int2 step = engine::Int2(engine::Screen::WidthFor(kFilmPictureHeight), kFilmPictureHeight) + kFilmGap;

  // A step includes a gap, which the last column and row do not need. Unfilled cells stay white.
  engine::Image film(columns * step.x - kFilmGap, rows * step.y - kFilmGap, {255, 255, 255, 255});
  for (int i = 0; i < pictures; ++i) {
    film.Paste(TakePicture(kFilmPictureHeight), i % columns * step.x, i / columns * step.y);
    player.Wait(seconds / pictures);
  }
  return film;
}

void SavePicture(const engine::Image& image, const std::string& path) {
  if (const engine::Result<> written = engine::files::Write(path, engine::EncodePng(image)); !written) {
    throw Failure(written.Message());
  }
}

}  // namespace playtest
