#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>

#include "engine/animation/clip_file.h"
#include "engine/animation/clip_file_layout.h"

namespace engine {
namespace {

using namespace clip_file;

PackedRotation Pack(const Quat& rotation) {
  const Quat q = gltf::Mirrored(rotation) * kRotationUnit;
  const auto round = [](float x) { return static_cast<std::int16_t>(std::lrint(x)); };
  return {round(q.x), round(q.y), round(q.z), round(q.w)};
}

Vec3 MirroredPosition(const Vec3& position) { return gltf::Mirrored(position); }

template <typename From, typename Convert>
auto Converted(const std::vector<From>& samples, Convert convert) {
  std::vector<std::decay_t<std::invoke_result_t<Convert, const From&>>> converted;
  for (const From& sample : samples) converted.push_back(std::invoke(convert, sample));
  return converted;
}

template <typename T>
std::vector<T> Shrunk(std::vector<T> samples) {
  if (std::ranges::adjacent_find(samples, std::not_equal_to<T>()) == samples.end()) samples.resize(1);
  return samples;
}

class ClipSetWriter {
 public:
  ClipSetWriter() {
    _model.asset.version = "2.0";
    _model.buffers.emplace_back();
  }

  void Add(const Clip& clip) {
    tinygltf::Animation& animation = _model.animations.emplace_back();
    animation.name = clip.name;
    _length = clip.length;
    for (const BoneTrack& track : clip.bones) {
      if (!track.positions.empty()) {
        AddChannel(track.bone, kTranslation, Shrunk(Converted(track.positions, MirroredPosition)));
      }
      if (!track.rotations.empty()) AddChannel(track.bone, kRotation, Shrunk(Converted(track.rotations, Pack)));
      if (!track.scales.empty()) AddChannel(track.bone, kScale, Shrunk(track.scales));
    }

    tinygltf::Value::Object extras{{kLength, tinygltf::Value(clip.length)}, {kLoop, tinygltf::Value(clip.loop)}};
    // glTF has no animation without channels, so a clip that only marks time gets a root that stands still.
    const std::vector<RootSample> root = clip.root.empty() && animation.channels.empty() ? std::vector<RootSample>(1) : clip.root;
    if (!root.empty()) {
      AddChannel(kRootNode, kTranslation, Converted(Converted(root, &RootSample::position), MirroredPosition));
      extras[kYaw] = tinygltf::Value(Accessor(Converted(root, &RootSample::yaw)));
    }
    if (!clip.events.empty()) extras[kEvents] = tinygltf::Value(Converted(clip.events, EventValue));
    animation.extras = tinygltf::Value(std::move(extras));
  }

  Bytes Finish() {
    tinygltf::BufferView& view = _model.bufferViews.emplace_back();
    view.buffer = 0;
    view.byteLength = _model.buffers.front().data.size();
    std::ostringstream stream;
    tinygltf::TinyGLTF().WriteGltfSceneToStream(&_model, stream, /*prettyPrint=*/false, /*writeBinary=*/true);
    const std::string_view file = stream.view();
    return Bytes(file.begin(), file.end());
  }

 private:
  static tinygltf::Value EventValue(const ClipEvent& event) {
    using tinygltf::Value;
    return Value(Value::Array{Value(event.time), Value(event.function), Value(event.argument), Value(event.receiver)});
  }

  template <typename T>
  void AddChannel(const std::string& node, const char* path, const std::vector<T>& samples) {
    tinygltf::Animation& animation = _model.animations.back();
    tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
    channel.sampler = static_cast<int>(animation.samplers.size());
    channel.target_node = Node(node);
    channel.target_path = path;
    tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
    sampler.input = Times(samples.size());
    sampler.output = Accessor(samples);
  }

  int Node(const std::string& name) {
    const auto [entry, isNew] = _nodes.try_emplace(name, static_cast<int>(_model.nodes.size()));
    if (isNew) _model.nodes.emplace_back().name = name;
    return entry->second;
  }

  int Times(std::size_t count) {
    std::vector<float> times(count);
    for (std::size_t i = 1; i < count; ++i) times[i] = _length * static_cast<float>(i) / static_cast<float>(count - 1);
    const int index = Accessor(times);
    _model.accessors[index].minValues = {0};
    _model.accessors[index].maxValues = {times.back()};
    return index;
  }

  template <typename T>
  int Accessor(const std::vector<T>& samples) {
    const std::string bytes(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(T));
    const auto [entry, isNew] = _accessors.try_emplace({sizeof(T), bytes}, static_cast<int>(_model.accessors.size()));
    if (!isNew) return entry->second;

    std::vector<unsigned char>& data = _model.buffers.front().data;
    tinygltf::Accessor& accessor = _model.accessors.emplace_back();
    accessor.bufferView = 0;
    accessor.byteOffset = data.size();
    accessor.count = samples.size();
    accessor.normalized = std::is_same_v<T, PackedRotation>;
    accessor.componentType = gltf::kLayout<T>.componentType;
    accessor.type = gltf::kLayout<T>.type;
    data.insert(data.end(), bytes.begin(), bytes.end());
    return entry->second;
  }

  tinygltf::Model _model;
  float _length = 0;
  std::map<std::string, int> _nodes;
  std::map<std::pair<std::size_t, std::string>, int> _accessors;  ///< By element size and contents.
};

}  // namespace

Bytes EncodeClips(std::span<const Clip> clips) {
  ClipSetWriter writer;
  for (const Clip& clip : clips) writer.Add(clip);
  return writer.Finish();
}

}  // namespace engine
