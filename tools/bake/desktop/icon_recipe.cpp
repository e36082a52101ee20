#include <algorithm>
#include <cmath>

#include "bake/desktop/desktop_files.h"
#include "bake/icons/studio.h"
#include "bake/pet/skeleton.h"
#include "bake/pet_assets/smiling_pet.h"
#include "bake/pipeline/plan.h"

namespace bake {
namespace {

/// The puppy that the title greets the player with, in its first coat.
constexpr char kBreed[] = "assets/pets/breeds/shiba.json";
constexpr engine::Pixel kBadge{255, 227, 168, 255};
constexpr engine::Pixel kRim{242, 165, 65, 255};

/// A straight-alpha pixel laid over another.
engine::Pixel Over(engine::Pixel top, engine::Pixel under) {
  const float a = top.a / 255.0f, b = under.a / 255.0f * (1 - a), out = a + b;
  if (out <= 0) return {};
  const auto mix = [&](std::uint8_t x, std::uint8_t y) {
    return static_cast<std::uint8_t>(std::lround((x * a + y * b) / out));
  };
  return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b),
          static_cast<std::uint8_t>(std::lround(out * 255))};
}

/// The puppy's face on a round badge with a rim, cut to the badge's edge, smooth at any size.
engine::Image OnBadge(const engine::Image& face) {
  engine::Image icon(face.width, face.height);
  const float centre = face.width / 2.0f, radius = face.width * 0.48f, rim = face.width * 0.035f;
  for (int y = 0; y < face.height; ++y) {
    for (int x = 0; x < face.width; ++x) {
      const float distance = std::hypot(x + 0.5f - centre, y + 0.5f - centre);
      const float inside = std::clamp(radius - distance + 0.5f, 0.0f, 1.0f);
      if (inside <= 0) continue;
      const float onRim = std::clamp(distance - (radius - rim) + 0.5f, 0.0f, 1.0f);
      engine::Pixel pixel = Over(engine::Pixel{kRim.r, kRim.g, kRim.b, static_cast<std::uint8_t>(onRim * 255)}, kBadge);
      engine::Pixel top = face.At(x, y);
      top.a = static_cast<std::uint8_t>(top.a * (1 - onRim));
      pixel = Over(top, pixel);
      pixel.a = static_cast<std::uint8_t>(std::lround(pixel.a * inside));
      icon.At(x, y) = pixel;
    }
  }
  return icon;
}

engine::Image Icon(const Content& content, const Breed& breed, int size) {
  const Shot shot{.size = {size, size},
                  .yaw = 18,
                  .pitch = 6,
                  .fill = 0.84f,
                  .focus = std::string(BoneName(Bone::Head)),
                  .focusRadius = 0.18f,
                  .supersampling = 3};
  return OnBadge(RenderIcon(StageSmilingPet(content, breed, 0), shot));
}

void WriteIcons(JobContext& job) {
  const Content content(job.Inputs());
  const Breed breed = LoadBreed(job.Source(), kBreed);
  // The sizes that a desktop's menus, panels and launchers ask for: each a whole fraction of one of two pictures.
  const engine::Image large = Icon(content, breed, 512), middle = Icon(content, breed, 384);
  for (const int size : {512, 256, 128, 64, 32, 16}) {
    job.Write(kDesktopBundle, IconFileName(size), engine::EncodePng(large.Reduced(512 / size)));
  }
  for (const int size : {48, 24}) {
    job.Write(kDesktopBundle, IconFileName(size), engine::EncodePng(middle.Reduced(384 / size)));
  }
}

}  // namespace

BAKE_RECIPE(DesktopIcon) {
  plan.Add("desktop/icon", WriteIcons)
      .Reads({kBreed, "tools/bake/desktop", "tools/bake/pet_assets/smiling_pet.cpp", "tools/bake/icons"})
      .After("pet/shiba")
      .After("assets/pets/pet_shaders/*")
      .OnMainThread();
}

}  // namespace bake
