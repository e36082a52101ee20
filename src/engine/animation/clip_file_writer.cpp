/*
 * Builds a glTF model from clips and writes it as one binary file. For each clip, Add settles a
 * common number of samples, brings the channels onto that grid and keeps only the samples that the
 * reader cannot restore by interpolation within the tolerance. Errors are measured on values as
 * the reader will unpack and mix them, so the packing, Unpack and Between must change together
 * with the reader. Lists go into a single buffer, where equal ones are stored once. Finish comes
 * last, because it describes that buffer as a whole.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <ranges>
#include <sstream>
#include <stdexcept>

#include "engine/animation/clip_file.h"
#include "engine/animation/clip_file_layout.h"
#include "engine/animation/sampling.h"

namespace engine {
namespace {

using namespace clip_file;

/// The least and the greatest value of each element, in the file's axes.
struct Range {
  // Accessor appends the raw bytes of this struct to its key, so it must stay plain floats without
  // padding.
  Vec3 from;
  Vec3 to;
};

// `positions` must not be empty. Each one is mirrored before it is compared, because flipping an
// axis would turn its least value into its greatest.
Range RangeOf(const std::vector<Vec3>& positions) {
  Range range{gltf::Mirrored(positions.front()), gltf::Mirrored(positions.front())};
  for (const Vec3& position : positions) {
    range.from = glm::min(range.from, gltf::Mirrored(position));
    range.to = glm::max(range.to, gltf::Mirrored(position));
  }
  return range;
}

PackedPosition Pack(const Vec3& position, const Range& range) {
  const Vec3 steps = (gltf::Mirrored(position) - range.from) / (range.to - range.from) * kPositionSteps;
  // An element that never changes gives 0 / 0, which is not finite and becomes step 0; Unpack then
  // returns `from` exactly. Otherwise 0.5 in a range of 0 to 2 gives 16383.75 and is stored as
  // 16384.
  const auto round = [](float x) { return static_cast<std::uint16_t>(std::isfinite(x) ? std::lrint(x) : 0); };
  return {round(steps.x), round(steps.y), round(steps.z)};
}

/// The samples of a channel at the `count` moments of its clip's samples.
template <typename T>
std::vector<T> OnGrid(const std::vector<T>& samples, std::size_t count) {
  // Constants stay single samples. Past this line `count` is at least 3, since it is the longest
  // channel's size, so the division by `count - 1` is sound.
  if (samples.size() < 2 || samples.size() == count) return samples;
  std::vector<T> grid;
  for (std::size_t i = 0; i < count; ++i) {
    const SampleSpan span(samples.size(), static_cast<float>(i) / static_cast<float>(count - 1));
    grid.push_back(Between(samples[span.first], samples[span.second], span.mix));
  }
  return grid;
}

/// How far sample `i` lies from `from` towards `to`, as the reader works it out.
float Mix(std::size_t from, std::size_t to, std::size_t i) {
  // This must remain the same sum as in Expand, or the error measured here is not the one the
  // reader makes. From 2 to 6, sample 3 lies at 1 / 4.
  return static_cast<float>(i - from) / static_cast<float>(to - from);
}

/// The numbers of the samples to keep, from the first to the last, such that `fits(from, to, i)` holds for every
/// sample `i` between two that are kept.
template <typename Fits>
std::vector<std::size_t> KeptSamples(std::size_t count, Fits fits) {
  const auto spans = [&](std::size_t from, std::size_t to) {
    for (std::size_t i = from + 1; i < to; ++i) {
      if (!fits(from, to, i)) return false;
    }
    return true;
  };
  std::vector<std::size_t> kept{0};
  // Each span grows until one more step would break the fit, and its end is kept. With no
  // tolerance, 0, 1, 2, 3, 2, 1 keeps the numbers 0, 3 and 5. Neighbours have nothing between
  // them, so the loop always moves on, and a count of 1 keeps just sample 0.
  while (kept.back() + 1 < count) {
    std::size_t to = kept.back() + 1;
    while (to + 1 < count && spans(kept.back(), to + 1)) ++to;
    kept.push_back(to);
  }
  return kept;
}

template <typename T>
std::vector<T> Picked(const std::vector<T>& samples, const std::vector<std::size_t>& kept) {
  std::vector<T> picked;
  for (const std::size_t i : kept) picked.push_back(samples[i]);
  return picked;
}

/// Half the straight distance between two unit quaternions is about a quarter of the angle between the rotations.
bool Near(const Quat& a, const Quat& b, float radians) {
  // A quaternion and its negative are the same rotation, so `b` is first brought to the side of
  // `a`. Rotations an angle t apart are t / 2 apart as unit quaternions, and the chord across that
  // is 2 sin(t / 4): about 0.765 for 90 degrees.
  const Quat difference = a - b * std::copysign(1.0f, glm::dot(a, b));
  return glm::length(Vec4(difference.x, difference.y, difference.z, difference.w)) <= 2 * std::sin(radians / 4);
}

// Gathers all clips in one model: call Add for each clip, then Finish once. Nodes and lists are
// shared across the clips.
class ClipSetWriter {
 public:
  explicit ClipSetWriter(const ClipTolerance& tolerance) : _tolerance(tolerance) {
    _model.asset.version = "2.0";
    // Accessor appends to this first buffer, so it has to exist before any clip is added.
    _model.buffers.emplace_back();
  }

  void Add(const Clip& clip) {
    // AddChannel writes to the last animation of the model, so this one must be in place before
    // any channel is added.
    tinygltf::Animation& animation = _model.animations.emplace_back();
    animation.name = clip.name;
    // The longest channel sets the grid for the whole clip, as the file states one number of
    // samples per animation. An empty clip still counts one.
    _count = std::max<std::size_t>(clip.root.size(), 1);
    for (const BoneTrack& track : clip.bones) {
      _count = std::max({_count, track.positions.size(), track.rotations.size(), track.scales.size()});
    }
    // The exception leaves EncodeClips, which does not catch it. Without this check, Times would
    // cut larger numbers down to 16 bits.
    if (_count > kMostSamples) throw std::length_error(clip.name + " has more samples than a clip set can number");
    for (const BoneTrack& track : clip.bones) {
      // The channels of one bone are added one after another, which the reader relies on to gather
      // them in one track. An empty channel is not written and so comes back empty.
      if (!track.positions.empty()) AddPositions(track.bone, OnGrid(track.positions, _count));
      if (!track.rotations.empty()) AddRotations(track.bone, OnGrid(track.rotations, _count));
      if (!track.scales.empty()) AddScales(track.bone, OnGrid(track.scales, _count));
    }

    tinygltf::Value::Object extras{{kLength, tinygltf::Value(clip.length)},
                                   {kLoop, tinygltf::Value(clip.loop)},
                                   {kSamples, tinygltf::Value(static_cast<int>(_count))}};
    // glTF has no animation without channels, so a clip that only marks time gets a root that stands still.
    const std::vector<RootSample> root =
        clip.root.empty() && animation.channels.empty() ? std::vector<RootSample>(1) : OnGrid(clip.root, _count);
    // The yaws belong to no channel, so their accessor's index in the extras is the only way to
    // find them.
    if (!root.empty()) extras[kYaw] = tinygltf::Value(AddRoot(root));
    if (!clip.events.empty()) {
      tinygltf::Value::Array events;
      for (const ClipEvent& event : clip.events) events.push_back(EventValue(event));
      extras[kEvents] = tinygltf::Value(std::move(events));
    }
    animation.extras = tinygltf::Value(std::move(extras));
  }

  Bytes Finish() {
    // The view is made only now because its length is the final size of the buffer. It must be the
    // model's only view, since the accessors already name it as number 0.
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
    // The reader takes these four by position, so their order is part of the format.
    return Value(Value::Array{Value(event.time), Value(event.function), Value(event.argument), Value(event.receiver)});
  }

  /// Below this, the turn of a bone is measured at this distance from its joint: the skin around a joint moves with it.
  static constexpr float kShortestReach = 0.05f;

  float Radians(std::string_view bone) const {
    const auto reach = _tolerance.reaches.find(bone);
    // A turn by a small angle moves a point by about the angle times its reach. With a distance of
    // 0.001, a reach of 0.5 allows 0.002 radians, an unnamed bone 0.001, and a reach of 0.01
    // counts as 0.05 and allows 0.02.
    return _tolerance.distance / std::max(reach == _tolerance.reaches.end() ? 1.0f : reach->second, kShortestReach);
  }

  void AddPositions(const std::string& bone, const std::vector<Vec3>& source) {
    const float distance = _tolerance.distance;
    const auto within = [&](const Vec3& a, const Vec3& b) { return glm::distance(a, b) <= distance; };
    // Each sample is compared with the first, not with its neighbour, so a slow drift cannot pass
    // for a constant.
    if (std::ranges::all_of(source, [&](const Vec3& sample) { return within(source.front(), sample); })) {
      return AddChannel(bone, kTranslation, {0}, std::vector{gltf::Mirrored(source.front())});
    }
    // Steps of the range are used where rounding to them spends at most a quarter of the tolerance.
    const Range range = RangeOf(source);
    const Vec3 step = (range.to - range.from) / kPositionSteps;
    std::optional<Range> packing;
    std::vector<Vec3> stored = source;
    std::vector<PackedPosition> packed;
    // Rounding moves each element by at most half a step, so half the length of `step` is the
    // worst case. At a distance of 0.001, a range of one metre along one axis costs under 0.00001
    // against the 0.00025 allowed.
    if (glm::length(step) / 2 <= distance / 4) {
      packing = range;
      for (const Vec3& position : source) packed.push_back(Pack(position, range));
      // From here `stored` holds what the reader will get, rounding included, while `source` stays
      // the truth to compare with.
      for (std::size_t i = 0; i < packed.size(); ++i) stored[i] = Unpack(packed[i], range.from, range.to);
    }
    const std::vector<std::size_t> kept =
        KeptSamples(source.size(), [&](std::size_t from, std::size_t to, std::size_t i) {
          // Mixing the stored ends and comparing with the source puts rounding and left-out
          // samples under one tolerance.
          return within(Between(stored[from], stored[to], Mix(from, to, i)), source[i]);
        });
    if (packing) return AddChannel(bone, kTranslation, kept, Picked(packed, kept), packing);
    std::vector<Vec3> mirrored;
    // Only the plain floats need mirroring here; packed positions were mirrored by Pack.
    for (const std::size_t i : kept) mirrored.push_back(gltf::Mirrored(source[i]));
    AddChannel(bone, kTranslation, kept, mirrored);
  }

  void AddRotations(const std::string& bone, const std::vector<Quat>& source) {
    const float radians = Radians(bone);
    std::vector<PackedRotation> packed;
    std::vector<Quat> stored;
    // Fills both lists in step: the packed form, and what the reader makes of it. The name is
    // qualified because the Pack for positions in this file hides the other one.
    for (const Quat& rotation : source) stored.push_back(Unpack(packed.emplace_back(clip_file::Pack(rotation))));
    // Equal packed values read back as the same rotation, so they count as still even at a
    // tolerance of 0, where Near would trip over the rounding.
    const auto still = [&](std::size_t i) { return packed[i] == packed[0] || Near(stored[0], source[i], radians); };
    if (std::ranges::all_of(std::views::iota(std::size_t{0}, source.size()), still)) {
      return AddChannel(bone, kRotation, {0}, ToPlanes(std::vector{packed.front()}));
    }
    const std::vector<std::size_t> kept =
        KeptSamples(source.size(), [&](std::size_t from, std::size_t to, std::size_t i) {
          return Near(Between(stored[from], stored[to], Mix(from, to, i)), source[i], radians);
        });
    // The planes hold differences between neighbours in the list, so the samples must be picked
    // before they are formed.
    AddChannel(bone, kRotation, kept, ToPlanes(Picked(packed, kept)));
  }

  void AddScales(const std::string& bone, const std::vector<Vec3>& source) {
    // The same quotient serves for scale: a change of s in scale moves a point at reach r by about
    // s * r.
    const float change = Radians(bone);
    const auto within = [&](const Vec3& a, const Vec3& b) { return glm::distance(a, b) <= change; };
    // Unlike positions, scales shrink to a constant only when they are exactly equal; nearly equal
    // ones keep at least the first and the last.
    if (std::ranges::all_of(source, [&](const Vec3& sample) { return sample == source.front(); })) {
      return AddChannel(bone, kScale, {0}, std::vector{source.front()});
    }
    const std::vector<std::size_t> kept =
        KeptSamples(source.size(), [&](std::size_t from, std::size_t to, std::size_t i) {
          return within(Between(source[from], source[to], Mix(from, to, i)), source[i]);
        });
    AddChannel(bone, kScale, kept, Picked(source, kept));
  }

  /// Returns the accessor of the yaws, which share the moments of the positions.
  int AddRoot(const std::vector<RootSample>& root) {
    const float distance = _tolerance.distance;
    // Yaw is in degrees, so the angle is converted: a distance of 0.01 and a body of 2 allow 0.005
    // radians, about 0.29 degrees.
    const float degrees = glm::degrees(_tolerance.distance / std::max(_tolerance.body, kShortestReach));
    // One list serves positions and yaws, so a sample is dropped only if both fit. A root that
    // stands still over 5 samples keeps numbers 0 and 4.
    const std::vector<std::size_t> kept =
        KeptSamples(root.size(), [&](std::size_t from, std::size_t to, std::size_t i) {
          const float mix = Mix(from, to, i);
          return glm::distance(Between(root[from].position, root[to].position, mix), root[i].position) <= distance &&
                 std::abs(Between(root[from].yaw, root[to].yaw, mix) - root[i].yaw) <= degrees;
        });
    std::vector<Vec3> positions;
    std::vector<float> yaws;
    for (const std::size_t i : kept) {
      positions.push_back(gltf::Mirrored(root[i].position));
      yaws.push_back(root[i].yaw);
    }
    AddChannel(kRootNode, kTranslation, kept, positions);
    return Accessor(yaws);
  }

  template <typename T>
  void AddChannel(const std::string& node, const char* path, const std::vector<std::size_t>& kept,
                  const std::vector<T>& values, const std::optional<Range>& packing = {}) {
    tinygltf::Animation& animation = _model.animations.back();
    tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
    // Taken before the sampler is added, so the current size is the index that the new sampler
    // gets.
    channel.sampler = static_cast<int>(animation.samplers.size());
    channel.target_node = Node(node);
    channel.target_path = path;
    tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
    // The input holds sample numbers, not seconds; the reader checks them against the clip's
    // number of samples.
    sampler.input = Times(kept);
    sampler.output = Accessor(values, packing);
  }

  int Node(const std::string& name) {
    // The map's size is not used for the index: the number of nodes before the insertion is the
    // place the new node takes.
    const auto [entry, isNew] = _nodes.try_emplace(name, static_cast<int>(_model.nodes.size()));
    if (isNew) _model.nodes.emplace_back().name = name;
    return entry->second;
  }

  int Times(const std::vector<std::size_t>& kept) {
    std::vector<SampleNumber> numbers;
    for (const std::size_t i : kept) numbers.push_back(static_cast<SampleNumber>(i));
    return Accessor(numbers);
  }

  template <typename T>
  int Accessor(const std::vector<T>& samples, const std::optional<Range>& packing = {}) {
    std::string bytes(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(T));
    // Equal steps in different ranges are different positions, so the range is part of the key.
    // The element size beside it tells apart lists of different types that happen to hold the same
    // bytes.
    if (packing) bytes.append(reinterpret_cast<const char*>(&*packing), sizeof(Range));
    const auto [entry, isNew] = _accessors.try_emplace({sizeof(T), bytes}, static_cast<int>(_model.accessors.size()));
    if (!isNew) return entry->second;

    std::vector<unsigned char>& data = _model.buffers.front().data;
    tinygltf::Accessor& accessor = _model.accessors.emplace_back();
    accessor.bufferView = 0;
    // The padding below keeps the end of the data on a multiple of four: after 10 bytes, (10 + 3)
    // / 4 * 4 = 12 is where the next list starts.
    accessor.byteOffset = data.size();
    accessor.count = samples.size();
    accessor.componentType = gltf::kLayout<T>.componentType;
    accessor.type = gltf::kLayout<T>.type;
    if (packing) {
      const auto list = [](const Vec3& v) {
        return tinygltf::Value(
            tinygltf::Value::Array{tinygltf::Value(v.x), tinygltf::Value(v.y), tinygltf::Value(v.z)});
      };
      accessor.extras =
          tinygltf::Value(tinygltf::Value::Object{{kFrom, list(packing->from)}, {kTo, list(packing->to)}});
    }
    const auto* begin = reinterpret_cast<const unsigned char*>(samples.data());
    data.insert(data.end(), begin, begin + samples.size() * sizeof(T));
    // Every list starts on a multiple of four bytes, as glTF asks.
    data.resize((data.size() + 3) / 4 * 4);
    return entry->second;
  }

  // Held by reference, so the tolerance must outlive the writer. In EncodeClips even the default
  // argument does, as it lasts until the call is over.
  const ClipTolerance& _tolerance;
  tinygltf::Model _model;
  std::size_t _count = 0;  ///< Of the clip being written.
  std::map<std::string, int> _nodes;
  std::map<std::pair<std::size_t, std::string>, int> _accessors;  ///< By element size and contents.
};

}  // namespace

// Clips are written in the order given, which is also the order in which DecodeClips returns them.
Bytes EncodeClips(std::span<const Clip> clips, const ClipTolerance& tolerance) {
  ClipSetWriter writer(tolerance);
  for (const Clip& clip : clips) writer.Add(clip);
  return writer.Finish();
}

}  // namespace engine
