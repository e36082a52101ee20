/*
 * Keeps the letter-boxed area's pixel size in two file-local integers, half the screen's units
 * until first set.
 */
#include "engine/platform/screen.h"

namespace engine {
namespace {

int pixelWidth = Screen::kWidth / 2;
int pixelHeight = Screen::kHeight / 2;

}  // namespace

int Screen::PixelWidth() { return pixelWidth; }
int Screen::PixelHeight() { return pixelHeight; }

void Screen::SetPixelSize(int width, int height) {
  pixelWidth = width;
  pixelHeight = height;
}

}  // namespace engine
