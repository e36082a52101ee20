#include "engine/animation/clip_file.h"
#include "engine/animation/clip_file_layout.h"
#include "engine/assets/gltf_reading.h"

namespace engine {
namespace {

using namespace clip_file;
using namespace gltf;

std::vector<Vec3> ReadPositions(const tinygltf::Model& file, int accessor) {
  std::vector<Vec3> positions = ReadAccessor<Vec3>(file, accessor);
  for (Vec3& position : positions) position = Mirrored(position);
  return positions;
}

std::vector<Quat> ReadRotations(const tinygltf::Model& file, int accessor) {
  const std::vector<PackedRotation> packed = ReadAccessor<PackedRotation>(file, accessor);
  std::vector<Quat> rotations;
  rotations.reserve(packed.size());
  for (const auto& [x, y, z, w] : packed) rotations.push_back(Mirrored(glm::normalize(Quat(w, x, y, z))));
  return rotations;
}

std::vector<RootSample> ReadRoot(const tinygltf::Model& file, int positionAccessor, int yawAccessor) {
  const std::vector<Vec3> positions = ReadPositions(file, positionAccessor);
  const std::vector<float> yaws = ReadAccessor<float>(file, yawAccessor);
  Require(positions.size() == yaws.size(), "a root's positions and yaws differ in number");
  std::vector<RootSample> root;
  for (std::size_t i = 0; i < yaws.size(); ++i) root.push_back({positions[i], yaws[i]});
  return root;
}

ClipEvent ReadEvent(const tinygltf::Value& event) {
  Require(event.ArrayLen() == 4, "an event is incomplete");
  return {static_cast<float>(event.Get(0).GetNumberAsDouble()), event.Get(1).Get<std::string>(),
          event.Get(2).Get<std::string>(), event.Get(3).Get<std::string>()};
}

Clip ReadClip(const tinygltf::Model& file, const tinygltf::Animation& animation) {
  const tinygltf::Value& extras = animation.extras;
  Require(extras.Has(kLength), "a clip has no length");
  Clip clip{.name = animation.name,
            .length = static_cast<float>(extras.Get(kLength).GetNumberAsDouble()),
            .loop = extras.Get(kLoop).Get<bool>()};
  for (const tinygltf::AnimationChannel& channel : animation.channels) {
    const std::string& node = Item(file.nodes, channel.target_node).name;
    const int samples = Item(animation.samplers, channel.sampler).output;
    if (node == kRootNode) {
      clip.root = ReadRoot(file, samples, extras.Get(kYaw).GetNumberAsInt());
      continue;
    }
    if (clip.bones.empty() || clip.bones.back().bone != node) clip.bones.push_back({.bone = node});
    BoneTrack& track = clip.bones.back();
    if (channel.target_path == kTranslation) track.positions = ReadPositions(file, samples);
    if (channel.target_path == kRotation) track.rotations = ReadRotations(file, samples);
    if (channel.target_path == kScale) track.scales = ReadAccessor<Vec3>(file, samples);
  }
  for (const tinygltf::Value& event : extras.Get(kEvents).Get<tinygltf::Value::Array>()) {
    clip.events.push_back(ReadEvent(event));
  }
  return clip;
}

}  // namespace

Result<std::vector<Clip>> DecodeClips(std::span<const std::uint8_t> bytes) {
  try {
    const tinygltf::Model file = Parse(bytes);
    std::vector<Clip> clips;
    for (const tinygltf::Animation& animation : file.animations) clips.push_back(ReadClip(file, animation));
    return clips;
  } catch (const std::exception& fault) {
    return Error{std::string("the clip set is damaged: ") + fault.what()};
  }
}

}  // namespace engine
