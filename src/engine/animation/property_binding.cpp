/*
 * Blends the clips' property tracks and writes the results to the nodes. The constructor resolves
 * each track to a slot, and tracks for the same property share one. Write then goes layer by
 * layer: Add gathers sums and weights in the slots, which are emptied as they are applied.
 */
#include "engine/animation/property_binding.h"

#include "engine/animation/sampling.h"

namespace engine {

PropertyBinding::PropertyBinding(Node& root, std::span<const Clip* const> clips)
    : _clips(clips), _slotsOfTracks(clips.size()) {
  for (std::size_t clip = 0; clip < clips.size(); ++clip) {
    if (clips[clip] == nullptr) continue;
    // A track that finds no property still gets an entry, -1, so that the list lines up with the
    // clip's tracks.
    for (const PropertyTrack& track : clips[clip]->properties) _slotsOfTracks[clip].push_back(SlotFor(root, track));
  }
}

int PropertyBinding::SlotFor(Node& root, const PropertyTrack& track) {
  const Result<std::optional<AnimatedProperty>> found = AnimatedProperty::Find(root, track);
  if (!found || !*found) return -1;
  const AnimatedProperty& property = **found;
  const auto slot = std::ranges::find_if(_slots, [&](const Slot& each) { return each.property.IsSameAs(property); });
  const int index = static_cast<int>(slot - _slots.begin());
  // The origin is read once, when the first track claims the property; later tracks share it.
  if (slot == _slots.end()) _slots.push_back({.property = property, .origin = property.Get()});
  return index;
}

void PropertyBinding::Add(const ClipShare& share, float layerWeight) {
  const Clip& clip = *_clips[share.clip];
  const float seconds = PhaseOf(clip, share.time) * clip.length;
  for (std::size_t index = 0; index < clip.properties.size(); ++index) {
    if (_slotsOfTracks[share.clip][index] < 0) continue;
    Slot& slot = _slots[_slotsOfTracks[share.clip][index]];
    const PropertyTrack& track = clip.properties[index];
    // Weights are kept for each number. A track for axis 1 with share 0.5 in a layer of weight 0.5
    // weighs (0, 0.25, 0, 0) and leaves the other numbers alone.
    Vec4 weight(track.axis < 0 ? share.weight * layerWeight : 0);
    if (track.axis >= 0) weight[track.axis] = share.weight * layerWeight;
    slot.sum += (SampleKeys(track.keys, seconds) + (track.relative ? slot.origin : Vec4(0))) * weight;
    slot.weight += weight;
  }
}

void PropertyBinding::Write(std::span<LayerPlayer> layers) {
  if (_slots.empty()) return;
  for (LayerPlayer& layer : layers) {
    for (const ClipShare& share : layer.Shares()) Add(share, layer.Weight());
    for (Slot& slot : _slots) {
      // Emptied before the checks, so that a skipped slot carries nothing into the next layer.
      const Vec4 sum = std::exchange(slot.sum, Vec4(0));
      const Vec4 weight = std::exchange(slot.weight, Vec4(0));
      if (weight == Vec4(0) || !slot.property.Exists()) continue;
      // Get returns what the layer before wrote, so layers stack. With 10 present and a key of 20
      // at weight 0.25, overriding gives 5 + 7.5 = 12.5 and adding gives 5 + 10 = 15.
      slot.property.Set(sum + slot.property.Get() * (layer.Layer().additive ? Vec4(1) : 1.0f - weight));
    }
  }
}

}  // namespace engine
