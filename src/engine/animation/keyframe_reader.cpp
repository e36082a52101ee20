/*
 * Reads one key-frame clip: `ClipSource` takes the declared fields, then each entry of its tracks
 * becomes a property track, with the target spelled out in the entry's name and the keys in its
 * value. Errors go to the caller's reader and do not stop the reading, so a clip is returned even
 * when some were reported.
 */
#include "engine/animation/keyframe_reader.h"

#include "engine/core/fields.h"

namespace engine {
namespace {

struct ClipSource {
  std::optional<float> length;
  bool loop = false;
  Json tracks;
  std::vector<Json> events;

  void Declare(Fields& fields) {
    fields("length", length);
    fields("loop", loop);
    fields("tracks", tracks);
    fields("events", events);
  }
};

int AxisOf(char letter) {
  constexpr std::string_view kAxes = "xyzwrgba";
  const std::size_t place = kAxes.find(letter);
  // Position and colour letters share the same four axes: `g` is found at place 5 and gives 1,
  // just as `y` does.
  return place == kAxes.npos ? -1 : static_cast<int>(place % 4);
}

/// `[path:][+][Component.]field[.axis]`
PropertyTrack ReadTrackName(std::string_view name, FieldReader& reader) {
  PropertyTrack track;
  // The name is peeled from the outside in. "arm/hand:+Light.color.r" yields node "arm/hand",
  // relative, component "Light", field "color" and axis 0. The last colon splits, so the node's
  // path may itself contain colons.
  if (const std::size_t colon = name.rfind(':'); colon != name.npos) {
    track.node = name.substr(0, colon);
    name.remove_prefix(colon + 1);
  }
  track.relative = name.starts_with('+');
  if (track.relative) name.remove_prefix(1);
  // The axis has to go before the search for a component's dot, or "position.x" would be taken for
  // field "x" of a component "position".
  if (name.size() > 2 && name[name.size() - 2] == '.' && AxisOf(name.back()) >= 0) {
    track.axis = AxisOf(name.back());
    name.remove_suffix(2);
  }
  if (const std::size_t dot = name.find('.'); dot != name.npos) {
    track.component = name.substr(0, dot);
    name.remove_prefix(dot + 1);
  } else if (name != "position" && name != "rotation" && name != "scale" && name != "active") {
    reader.Fail("a node has only position, rotation, scale and active; name a component for any other field");
  }
  track.field = name;
  return track;
}

Vec4 ReadKeyValue(const Json& json, bool isScale, FieldReader& reader) {
  if (json.IsBool()) return Vec4(json.AsBool() ? 1.0f : 0.0f);
  // Components that are not given keep this filler: [2, 3] becomes (2, 3, 1, 1) for an absolute
  // scale and (2, 3, 0, 0) for anything else.
  Vec4 value(isScale ? 1.0f : 0.0f);
  const Json::Array& numbers = json.Items();
  if (numbers.size() == 2 || numbers.size() == 3) {
    for (std::size_t i = 0; i < numbers.size(); ++i) FieldCodec<float>::Read(value[i], numbers[i], reader);
  } else {
    FieldCodec<Vec4>::Read(value, json, reader);
  }
  return value;
}

PropertyTrack ReadTrack(std::string_view name, const Json& json, FieldReader& reader) {
  const FieldReader::Scope scope(reader, name);
  PropertyTrack track = ReadTrackName(name, reader);
  const bool isScale = track.field == "scale" && !track.relative;
  // Tells one constant value from a list of keys: [1, 2, 3] is a constant, [[0, 1], [0.5, 2]]
  // holds two keys. Either way the track ends up with at least one key, which `ReadKeyFrameClip`
  // relies on when it asks for the last.
  if (!json[0].IsArray()) {
    track.keys.push_back({.value = ReadKeyValue(json, isScale, reader)});
    return track;
  }
  for (const Json& source : json.Items()) {
    PropertyKey key{.value = ReadKeyValue(source[1], isScale, reader)};
    FieldCodec<float>::Read(key.time, source[0], reader);
    if (!source[2].IsNull()) FieldCodec<Easing>::Read(key.easing, source[2], reader);
    // Equal times pass; only a step back in time is an error. The check also makes the last key
    // the latest.
    if (!track.keys.empty() && key.time < track.keys.back().time) reader.Fail("keys must be in order of time");
    track.keys.push_back(key);
  }
  return track;
}

}  // namespace

Clip ReadKeyFrameClip(std::string name, const Json& json, FieldReader& reader) {
  ClipSource source;
  FieldsOf(source).Read(json, reader);
  Clip clip{.name = std::move(name), .loop = source.loop};
  for (const auto& [trackName, keys] : source.tracks.Entries()) {
    clip.properties.push_back(ReadTrack(trackName, keys, reader));
    clip.length = std::max(clip.length, clip.properties.back().keys.back().time);
  }
  // A stated length wins even over later keys: with keys up to 2 and a length of 1.5, the clip
  // lasts 1.5.
  clip.length = source.length.value_or(clip.length);
  for (const Json& event : source.events) {
    if (!event[0].IsNumber() || !event[1].IsString()) reader.Expected("[seconds, function, argument]", event);
    clip.events.push_back(
        {.time = event[0].AsFloat(), .function = event[1].AsString(), .argument = event[2].AsString()});
  }
  return clip;
}

}  // namespace engine
