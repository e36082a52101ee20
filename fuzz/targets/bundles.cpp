// Bundles as they arrive from the content server, and every kind of file that the game reads out of them.

#include "built/built.h"
#include "engine/assets/asset.h"
#include "engine/assets/asset_bundle.h"
#include "engine/assets/bundle_archive.h"
#include "engine/audio/audio_clip.h"
#include "engine/runtime/frame_loop.h"
#include "target.h"

namespace fuzz {
namespace {

/// Small bundles of every kind: tables, screens, scenes, materials, models, motion, pictures, sounds and shaders, the
/// screens of the camera mode and of training, and the scenes and set-ups of the walk, the disc fields and the
/// competition.
constexpr std::string_view kSeedBundles[] = {"ui_money_all",
                                             "daylight",
                                             "scene_room01a_dusk",
                                             "acc_glasses_shades",
                                             "mt_acc_glasses_shades_003",
                                             "login_bonus_cm_param",
                                             "walkwaypurposeparam",
                                             "spawn_points",
                                             "tutorial_feather1",
                                             "built_in_overlays",
                                             "toy_disc_lv90_004",
                                             "preload_shaders",
                                             "settings_prefab",
                                             "interior_camera",
                                             "built_in_sounds",
                                             "ui_arscene",
                                             "voice_recognition",
                                             "walkway_manager",
                                             "scene_walkway_noon",
                                             "lakeside",
                                             "disc_convention",
                                             "scene_eventdiscdock",
                                             "scene_discdockgame_noon"};

/// Plays a sound through to its end: its decoder is set up only then. Every frame of the first 2^20 is read, as the
/// mixer reads them; beyond, where a damaged file may claim far more than it holds, one frame in a thousand still
/// decodes all that there is. Then it goes round again, as a loop does.
void Play(const engine::Result<std::shared_ptr<engine::Asset>>& loaded) {
  constexpr int kEveryFrameUpTo = 1 << 20, kStrideBeyond = 1000;
  if (!loaded) return;
  const auto clip = std::dynamic_pointer_cast<const engine::AudioClip>(*loaded);
  if (!clip) return;
  engine::AudioClip::Samples samples(clip);
  for (int frame = 0; frame < clip->FrameCount(); frame += frame < kEveryFrameUpTo ? 1 : kStrideBeyond) {
    std::ignore = samples.At(frame);
  }
  std::ignore = samples.At(clip->FrameCount() - 1);
  std::ignore = samples.At(clip->FrameCount());
  std::ignore = samples.At(0);
}

/// Loads everything that the bundle holds, as the game would when something asks for it, and plays its sounds.
void LoadAll(const engine::AssetBundle& bundle) {
  for (const engine::AssetKind* kind : engine::AssetKinds()) {
    for (const std::string& name : bundle.AssetNames(kind->suffix)) Play(bundle.Load(name, *kind));
  }
}

void ReadBundle(engine::ByteView input) {
  if (const auto bundle = engine::AssetBundle::Open(input)) LoadAll(**bundle);
  engine::StepFrame();  // Lets what was loaded go.
}

/// The first byte picks the kind of file, and the rest is the file.
void ReadAsset(engine::ByteView input) {
  if (input.empty()) return;
  const auto kinds = engine::AssetKinds();
  const engine::AssetKind& kind = *kinds[input[0] % kinds.size()];
  engine::BundleContents contents{.name = "fuzzed"};
  contents.files["Fuzzed" + std::string(kind.suffix)] = std::make_shared<engine::Bytes>(input.begin() + 1, input.end());
  const engine::AssetBundle bundle(std::move(contents));
  Play(bundle.Load("Fuzzed", kind));
  engine::StepFrame();
}

/// The sounds' bundle holds every sound of the game, far more than an input may be: its tables and its shortest
/// sounds stand for it.
engine::Bytes FewSounds(const engine::Bytes& archive) {
  constexpr std::size_t kSounds = 3;
  engine::BundleContents contents = *engine::UnpackBundle(archive);
  std::vector<std::pair<std::size_t, std::string>> sounds;
  for (const auto& [fileName, file] : contents.files) {
    if (fileName.ends_with(engine::AudioClip::kSuffix)) sounds.emplace_back(file->size(), fileName);
  }
  if (sounds.size() <= kSounds) return archive;
  std::ranges::sort(sounds);
  for (std::size_t index = kSounds; index < sounds.size(); ++index) contents.files.erase(sounds[index].second);
  return *engine::PackBundle(contents);
}

std::vector<engine::Bytes> Bundles() {
  std::vector<engine::Bytes> seeds;
  for (const std::string_view name : kSeedBundles)
    seeds.push_back(FewSounds(built::Read("bundles/" + std::string(name))));
  return seeds;
}

/// The smallest two files of each kind in the seed bundles.
std::vector<engine::Bytes> Assets() {
  const auto kinds = engine::AssetKinds();
  std::vector<std::vector<engine::Bytes>> byKind(kinds.size());
  for (const engine::Bytes& archive : Bundles()) {
    const engine::BundleContents contents = *engine::UnpackBundle(archive);
    for (const auto& [fileName, file] : contents.files) {
      // The longest suffix wins, so a motion file is not taken for a model.
      std::size_t best = kinds.size();
      for (std::size_t index = 0; index < kinds.size(); ++index) {
        if (fileName.ends_with(kinds[index]->suffix) &&
            (best == kinds.size() || kinds[index]->suffix.size() > kinds[best]->suffix.size())) {
          best = index;
        }
      }
      if (best == kinds.size()) continue;
      engine::Bytes seed{static_cast<std::uint8_t>(best)};
      seed.insert(seed.end(), file->begin(), file->end());
      byKind[best].push_back(std::move(seed));
    }
  }
  std::vector<engine::Bytes> seeds;
  for (std::vector<engine::Bytes>& files : byKind) {
    std::ranges::sort(files, {}, &engine::Bytes::size);
    for (std::size_t index = 0; index < std::min<std::size_t>(2, files.size()); ++index) seeds.push_back(files[index]);
  }
  return seeds;
}

const bool registered =
    RegisterTarget({"bundle", ReadBundle, Bundles}) && RegisterTarget({"bundle_asset", ReadAsset, Assets});

}  // namespace
}  // namespace fuzz
