/*
 * Turns the bytes of a clip set back into clips. The container is first split into a JSON
 * description and a block of binary data. Each animation's channels are then followed through
 * sampler, accessor and buffer view to a typed list, which is unpacked, turned into the engine's
 * axes where needed and filled out to the clip's full number of samples. Indices, sizes and
 * offsets come from the file, so they are checked before they are used, and DecodeClips turns the
 * exceptions of the whole path into one Error.
 */
#include <cstring>

#include "engine/animation/clip_file.h"
#include "engine/animation/clip_file_layout.h"
#include "engine/assets/gltf_reading.h"
#include "engine/core/json.h"

namespace engine {
namespace {

using namespace clip_file;
using gltf::Require;

/// A clip set's file as binary glTF: its description, and the data that its lists point into. A player's many clips
/// make a long description, which is read as plain JSON: a full glTF library would keep the description twice over
/// while it builds its own copy, many times the file's size at once.
struct ClipSetFile {
  Json description;
  // A view into the bytes given to DecodeClips, not a copy, so it must not outlive that call. The
  // lists read from it are copied out.
  std::span<const std::uint8_t> data;
};

// Copies the four bytes because `offset` need not suit the alignment of a 32-bit number. They are
// taken in the machine's own byte order, so this relies on a little-endian machine, as binary glTF
// is little-endian.
std::uint32_t Word(std::span<const std::uint8_t> bytes, std::size_t offset) {
  Require(offset + sizeof(std::uint32_t) <= bytes.size(), "the file is cut short");
  std::uint32_t word = 0;
  std::memcpy(&word, bytes.data() + offset, sizeof word);
  return word;
}

ClipSetFile Split(std::span<const std::uint8_t> bytes) {
  constexpr std::uint32_t kMagic = 0x46546C67, kVersion = 2, kJsonChunk = 0x4E4F534A, kBinaryChunk = 0x004E4942;
  constexpr std::size_t kFileHeader = 12, kChunkHeader = 8;
  Require(Word(bytes, 0) == kMagic && Word(bytes, 4) == kVersion, "it is not binary glTF");
  // The stated length must match exactly, so surplus bytes at the end are refused as well as
  // missing ones.
  Require(Word(bytes, 8) == bytes.size(), "the file is cut short");
  ClipSetFile file;
  bool described = false;
  for (std::size_t offset = kFileHeader; offset < bytes.size();) {
    const std::size_t length = Word(bytes, offset), kind = Word(bytes, offset + 4);
    offset += kChunkHeader;
    // Both words of the chunk's header have been read by now, so `offset` is at most the file's
    // size and the subtraction cannot wrap. Adding `length` to `offset` instead would need a check
    // of its own.
    Require(length <= bytes.size() - offset, "the file is cut short");
    const auto chunk = bytes.subspan(offset, length);
    // The first JSON chunk counts; further ones, and chunks of other kinds, are stepped over.
    if (kind == kJsonChunk && !described) {
      Result<Json> description = Json::Parse({reinterpret_cast<const char*>(chunk.data()), chunk.size()});
      Require(description && description->IsObject(), "its description is no JSON object");
      file.description = *std::move(description);
      described = true;
    } else if (kind == kBinaryChunk && file.data.empty()) {
      file.data = chunk;
    }
    // A chunk's length in binary glTF already includes its padding, so the next header follows
    // directly.
    offset += length;
  }
  // A missing binary chunk is no fault here: `data` stays empty, and the first list that is read
  // from it fails its length check.
  Require(described, "it is not binary glTF");
  return file;
}

// The result refers into the description, so it lives as long as the ClipSetFile does.
const Json& Item(const Json& list, int index) {
  Require(index >= 0 && static_cast<std::size_t>(index) < list.Items().size(), "an index is out of range");
  return list.Items()[static_cast<std::size_t>(index)];
}

// A missing index has to fail here instead of passing for some valid entry; the fallback of -1 is
// then refused by Item.
int Index(const Json& value) {
  Require(value.IsNumber(), "an index is missing");
  return value.AsInt(-1);
}

/// glTF's code for an accessor's type, as the library that writes the file numbers it.
int TypeCode(const std::string& type) {
  constexpr std::pair<const char*, int> kTypes[] = {{"SCALAR", TINYGLTF_TYPE_SCALAR},
                                                    {"VEC2", TINYGLTF_TYPE_VEC2},
                                                    {"VEC3", TINYGLTF_TYPE_VEC3},
                                                    {"VEC4", TINYGLTF_TYPE_VEC4}};
  for (const auto& [name, code] : kTypes) {
    if (type == name) return code;
  }
  // No layout has this code, so ReadAccessor refuses the types that are not listed.
  return -1;
}

// Finds the list through its accessor and view and copies it out as T. The stored component type
// and shape must be those of T, since the bytes are copied without conversion.
template <class T>
std::vector<T> ReadAccessor(const ClipSetFile& file, int index) {
  const Json& accessor = Item(file.description["accessors"], index);
  const Json& view = Item(file.description["bufferViews"], Index(accessor["bufferView"]));
  Require(view["buffer"].AsInt(-1) == 0 && !view.Has("byteStride"), "a list has an unsupported layout");
  Require(accessor["componentType"].AsInt() == gltf::kLayout<T>.componentType &&
              TypeCode(accessor["type"].AsString()) == gltf::kLayout<T>.type,
          "a list has an unsupported layout");
  // Offsets and lengths are compared as doubles, where sums of huge or negative values cannot wrap
  // round and slip past the checks.
  const double viewOffset = view["byteOffset"].AsNumber(), viewLength = view["byteLength"].AsNumber();
  const double offset = accessor["byteOffset"].AsNumber(), count = accessor["count"].AsNumber();
  const double size = static_cast<double>(file.data.size());
  Require(viewOffset >= 0 && viewLength >= 0 && viewOffset + viewLength <= size,
          "a list runs past the end of the file");
  // With a view of 40 bytes at 100 and an offset of 8, nine floats would need 8 + 36 = 44 bytes
  // and are refused; eight need 40 and are copied from byte 108 of the data.
  Require(offset >= 0 && count >= 1 && offset + count * sizeof(T) <= viewLength,
          "a list runs past the end of the file");
  std::vector<T> values(static_cast<std::size_t>(count));
  const auto start = static_cast<std::size_t>(viewOffset + offset);
  std::memcpy(static_cast<void*>(values.data()), file.data.data() + start, values.size() * sizeof(T));
  return values;
}

/// The evenly spread samples that a channel stands for, from those that it keeps.
template <typename T>
std::vector<T> AllSamples(const ClipSetFile& file, std::size_t count, int numberAccessor,
                          const std::vector<T>& values) {
  const std::vector<SampleNumber> numbers = ReadAccessor<SampleNumber>(file, numberAccessor);
  Require(numbers.size() == values.size(), "a channel's numbers and samples differ in number");
  // A constant stays a single sample whatever the clip's count is, so users of a track must accept
  // lists of one.
  if (values.size() == 1) return values;
  std::vector<std::size_t> kept;
  for (const SampleNumber number : numbers) {
    // Expand walks from each number to the next. A repeated or falling number would add a sample
    // without moving along, and the list would no longer match the count.
    Require(kept.empty() ? number == 0 : number > kept.back(), "a channel's samples are out of order");
    kept.push_back(number);
  }
  // For example, the numbers 0, 2, 4 with the values 10, 20, 40 need a count of 5 and expand to
  // 10, 15, 20, 30, 40.
  Require(kept.back() + 1 == count, "a channel does not last as long as its clip");
  // The lambda lets the compiler choose the Between for T; the name of an overloaded function
  // cannot be passed on by itself.
  return clip_file::Expand(kept, values, count, [](const T& a, const T& b, float mix) { return Between(a, b, mix); });
}

std::vector<Vec3> ReadPositions(const ClipSetFile& file, int index) {
  const Json& accessor = Item(file.description["accessors"], index);
  // Positions come in two forms, told apart by component type: plain floats, or 16-bit steps with
  // their range in the accessor's extras. ReadAccessor refuses anything else in the second branch.
  if (accessor["componentType"].AsInt() == gltf::kLayout<Vec3>.componentType) {
    std::vector<Vec3> positions = ReadAccessor<Vec3>(file, index);
    for (Vec3& position : positions) position = gltf::Mirrored(position);
    return positions;
  }
  const auto element = [&](const char* key) {
    const Json& list = accessor["extras"][key];
    Require(list.Items().size() == 3, "packed positions have no range");
    Vec3 v;
    for (int i = 0; i < 3; ++i) v[i] = list[static_cast<std::size_t>(i)].AsFloat();
    return v;
  };
  const Vec3 from = element(kFrom);
  const Vec3 to = element(kTo);
  std::vector<Vec3> positions;
  // Unpack also mirrors, so the range stays in the file's axes. Between 0 and 2, the step 32768
  // becomes just over 1 before mirroring.
  for (const PackedPosition& packed : ReadAccessor<PackedPosition>(file, index)) {
    positions.push_back(Unpack(packed, from, to));
  }
  return positions;
}

std::vector<Quat> ReadRotations(const ClipSetFile& file, int accessor) {
  std::vector<Quat> rotations;
  const std::vector<std::uint8_t> planes = ReadAccessor<std::uint8_t>(file, accessor);
  // The accessor counts bytes, not rotations: 24 bytes are three rotations of eight bytes, and
  // must pair with three sample numbers.
  Require(planes.size() % sizeof(PackedRotation) == 0, "a list of rotations is cut short");
  for (const PackedRotation& packed : FromPlanes<PackedRotation>(planes)) {
    // Unpack uses this element as an array index, so it must be checked first.
    Require(packed[3] >= 0 && packed[3] < 4, "a rotation is damaged");
    rotations.push_back(Unpack(packed));
  }
  return rotations;
}

std::vector<RootSample> ReadRoot(const ClipSetFile& file, std::size_t count, const Json& sampler, int yawAccessor) {
  // Positions and yaws share one list of sample numbers, which is why both expand to the same
  // length.
  const int input = Index(sampler["input"]);
  const std::vector<Vec3> positions = AllSamples(file, count, input, ReadPositions(file, Index(sampler["output"])));
  const std::vector<float> yaws = AllSamples(file, count, input, ReadAccessor<float>(file, yawAccessor));
  Require(positions.size() == yaws.size(), "a root's positions and yaws differ in number");
  std::vector<RootSample> root;
  for (std::size_t i = 0; i < yaws.size(); ++i) root.push_back({positions[i], yaws[i]});
  return root;
}

ClipEvent ReadEvent(const Json& event) {
  Require(event.Items().size() == 4, "an event is incomplete");
  return {event[0].AsFloat(), event[1].AsString(), event[2].AsString(), event[3].AsString()};
}

Clip ReadClip(const ClipSetFile& file, const Json& animation) {
  const Json& extras = animation["extras"];
  Require(extras.Has(kLength), "a clip has no length");
  Clip clip{.name = animation["name"].AsString(), .length = extras[kLength].AsFloat(), .loop = extras[kLoop].AsBool()};
  const int samples = extras[kSamples].AsInt();
  // Sample numbers have 16 bits, so this limit also bounds how many samples a small file can make
  // Expand produce.
  Require(samples >= 1 && samples <= static_cast<int>(kMostSamples), "a clip has no samples");
  const auto count = static_cast<std::size_t>(samples);
  for (const Json& channel : animation["channels"].Items()) {
    const Json& target = channel["target"];
    const std::string& node = Item(file.description["nodes"], Index(target["node"]))["name"].AsString();
    const Json& sampler = Item(animation["samplers"], Index(channel["sampler"]));
    // The root's channel fills `root` and must not become a bone track. Its yaws are no channel of
    // their own and are found through the extras.
    if (node == kRootNode) {
      clip.root = ReadRoot(file, count, sampler, extras[kYaw].AsInt());
      continue;
    }
    // Channels join one track only while they follow each other; the writer puts all channels of a
    // bone side by side. A bone that returned after another would start a second track.
    if (clip.bones.empty() || clip.bones.back().bone != node) clip.bones.push_back({.bone = node});
    BoneTrack& track = clip.bones.back();
    const std::string& path = target["path"].AsString();
    const int input = Index(sampler["input"]), output = Index(sampler["output"]);
    if (path == kTranslation) track.positions = AllSamples(file, count, input, ReadPositions(file, output));
    if (path == kRotation) track.rotations = AllSamples(file, count, input, ReadRotations(file, output));
    // Scales are stored as they are, so they are the one kind of vector here that is not mirrored.
    if (path == kScale) track.scales = AllSamples(file, count, input, ReadAccessor<Vec3>(file, output));
  }
  for (const Json& event : extras[kEvents].Items()) clip.events.push_back(ReadEvent(event));
  return clip;
}

}  // namespace

// One damaged clip fails the whole set, and no partial list is returned. The clips own their data,
// so `bytes` may go once this returns.
Result<std::vector<Clip>> DecodeClips(std::span<const std::uint8_t> bytes) {
  try {
    const ClipSetFile file = Split(bytes);
    std::vector<Clip> clips;
    for (const Json& animation : file.description["animations"].Items()) clips.push_back(ReadClip(file, animation));
    return clips;
  } catch (const std::exception& fault) {
    return Error{std::string("the clip set is damaged: ") + fault.what()};
  }
}

}  // namespace engine
