#include "engine/animation/clip_file.h"
#include "engine/animation/clip_file_layout.h"
#include "engine/assets/gltf_reading.h"

namespace engine {
namespace {

using namespace clip_file;
using namespace gltf;

/// The evenly spread samples that a channel stands for, from those that it keeps.
template <typename T>
std::vector<T> AllSamples(const tinygltf::Model& file, std::size_t count, int numberAccessor,
                          const std::vector<T>& values) {
  const std::vector<SampleNumber> numbers = ReadAccessor<SampleNumber>(file, numberAccessor);
  Require(numbers.size() == values.size(), "a channel's numbers and samples differ in number");
  if (values.size() == 1) return values;
  std::vector<std::size_t> kept;
  for (const SampleNumber number : numbers) {
    Require(kept.empty() ? number == 0 : number > kept.back(), "a channel's samples are out of order");
    kept.push_back(number);
  }
  Require(kept.back() + 1 == count, "a channel does not last as long as its clip");
  return clip_file::Expand(kept, values, count, [](const T& a, const T& b, float mix) { return Between(a, b, mix); });
}

std::vector<Vec3> ReadPositions(const tinygltf::Model& file, int index) {
  const tinygltf::Accessor& accessor = Item(file.accessors, index);
  if (accessor.componentType == kLayout<Vec3>.componentType) {
    std::vector<Vec3> positions = ReadAccessor<Vec3>(file, index);
    for (Vec3& position : positions) position = Mirrored(position);
    return positions;
  }
  const auto element = [&](const char* key) {
    const tinygltf::Value& list = accessor.extras.Get(key);
    Require(list.IsArray() && list.ArrayLen() == 3, "packed positions have no range");
    Vec3 v;
    for (int i = 0; i < 3; ++i) v[i] = static_cast<float>(list.Get(i).GetNumberAsDouble());
    return v;
  };
  const Vec3 from = element(kFrom);
  const Vec3 to = element(kTo);
  std::vector<Vec3> positions;
  for (const PackedPosition& packed : ReadAccessor<PackedPosition>(file, index)) {
    positions.push_back(Unpack(packed, from, to));
  }
  return positions;
}

std::vector<Quat> ReadRotations(const tinygltf::Model& file, int accessor) {
  std::vector<Quat> rotations;
  const std::vector<std::uint8_t> planes = ReadAccessor<std::uint8_t>(file, accessor);
  Require(planes.size() % sizeof(PackedRotation) == 0, "a list of rotations is cut short");
  for (const PackedRotation& packed : FromPlanes<PackedRotation>(planes)) {
    Require(packed[3] >= 0 && packed[3] < 4, "a rotation is damaged");
    rotations.push_back(Unpack(packed));
  }
  return rotations;
}

std::vector<RootSample> ReadRoot(const tinygltf::Model& file, std::size_t count,
                                 const tinygltf::AnimationSampler& sampler, int yawAccessor) {
  const std::vector<Vec3> positions = AllSamples(file, count, sampler.input, ReadPositions(file, sampler.output));
  const std::vector<float> yaws = AllSamples(file, count, sampler.input, ReadAccessor<float>(file, yawAccessor));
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
  const int samples = extras.Get(kSamples).GetNumberAsInt();
  Require(samples >= 1 && samples <= static_cast<int>(kMostSamples), "a clip has no samples");
  const auto count = static_cast<std::size_t>(samples);
  for (const tinygltf::AnimationChannel& channel : animation.channels) {
    const std::string& node = Item(file.nodes, channel.target_node).name;
    const tinygltf::AnimationSampler& sampler = Item(animation.samplers, channel.sampler);
    if (node == kRootNode) {
      clip.root = ReadRoot(file, count, sampler, extras.Get(kYaw).GetNumberAsInt());
      continue;
    }
    if (clip.bones.empty() || clip.bones.back().bone != node) clip.bones.push_back({.bone = node});
    BoneTrack& track = clip.bones.back();
    if (channel.target_path == kTranslation)
      track.positions = AllSamples(file, count, sampler.input, ReadPositions(file, sampler.output));
    if (channel.target_path == kRotation)
      track.rotations = AllSamples(file, count, sampler.input, ReadRotations(file, sampler.output));
    if (channel.target_path == kScale)
      track.scales = AllSamples(file, count, sampler.input, ReadAccessor<Vec3>(file, sampler.output));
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
