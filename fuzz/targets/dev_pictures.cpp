// The pictures that a developer hands to the development tools: read from a file as the icon scene does, checked and
// decoded as the image viewer does.

#include "built/built.h"
#include "engine/assets/bundle_archive.h"
#include "engine/assets/image.h"
#include "engine/platform/files.h"
#include "engine/platform/folders.h"
#include "engine/render/texture.h"
#include "engine/runtime/frame_loop.h"
#include "game/devtools/widgets/image_util.h"
#include "target.h"

namespace fuzz {
namespace {

using game::devtools::ImageUtil;

std::string PicturePath() { return engine::Folders::Data + "/picture.png"; }

void ReadPicture(engine::ByteView input) {
  if (!engine::files::Write(PicturePath(), input)) return;
  const engine::Result<engine::Bytes> file = ImageUtil::ReadPngFile(PicturePath());
  if (!file) return;
  if (const auto texture = ImageUtil::Byte2Png(*file)) std::ignore = (*texture)->Width() * (*texture)->Height();
  engine::StepFrame();
}

/// The smallest pictures of the training screen, as PNG files, and a picture of each odd size.
std::vector<engine::Bytes> Pictures() {
  constexpr std::size_t kPictures = 3;
  const engine::BundleContents screen = *engine::UnpackBundle(built::Read("bundles/voice_recognition"));
  std::vector<std::shared_ptr<const engine::Bytes>> files;
  for (const auto& [fileName, file] : screen.files) {
    if (fileName.ends_with(engine::Texture::kSuffix)) files.push_back(file);
  }
  std::ranges::sort(files, {}, [](const auto& file) { return file->size(); });
  std::vector<engine::Bytes> seeds;
  for (std::size_t index = 0; index < std::min(kPictures, files.size()); ++index) {
    if (auto picture = engine::DecodeImage(*files[index])) seeds.push_back(engine::EncodePng(*picture));
  }
  for (const auto& [width, height] : {std::pair{1, 1}, std::pair{3, 17}}) {
    seeds.push_back(engine::EncodePng(engine::Image(width, height, engine::Pixel{200, 120, 40, 128})));
  }
  return seeds;
}

const bool registered = RegisterTarget({"dev_pictures", ReadPicture, Pictures});

}  // namespace
}  // namespace fuzz
