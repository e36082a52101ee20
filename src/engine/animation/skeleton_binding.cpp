/*
 * Poses the nodes that the clips' bone tracks name. The constructor gives each bone found an index
 * that the rest pose, track lists and masks share. Write mixes the layers from the rest pose and
 * sets every bone that still exists, so a bone no layer moves returns to rest.
 */
#include "engine/animation/skeleton_binding.h"

#include <unordered_map>

#include "engine/animation/sampling.h"
#include "engine/scene/node.h"

namespace engine {

SkeletonBinding::SkeletonBinding(Node& root, std::span<const graph::Layer> layers, std::span<const Clip* const> clips)
    : _clips(clips), _bonesOfTracks(clips.size()) {
  std::vector<BonePose> rest;
  std::unordered_map<std::string_view, int> known;
  const auto boneNamed = [&](const std::string& name) {
    // Names that are not found are remembered as -1 too, so each name is searched for once. The
    // root itself is not taken as a bone.
    const auto [entry, isNew] = known.try_emplace(name, -1);
    if (const Ref<Node> node = isNew ? root.Search(name) : nullptr; node && node != &root) {
      entry->second = static_cast<int>(_bones.size());
      _bones.push_back(node);
      rest.push_back({node->LocalPosition(), node->LocalRotation(), node->LocalScale()});
    }
    return entry->second;
  };
  for (std::size_t clip = 0; clip < clips.size(); ++clip) {
    if (clips[clip] == nullptr) continue;
    for (const BoneTrack& track : clips[clip]->bones) _bonesOfTracks[clip].push_back(boneNamed(track.bone));
  }
  // The mixer sizes its sums by the rest pose, so it is made once the bones are complete.
  _mixer = PoseMixer(std::move(rest));

  for (const graph::Layer& layer : layers) {
    // Stays empty for a layer without a mask, which frees every bone. Otherwise each bone starts
    // shut out, and any named node can let it in.
    std::vector<char>& mask = _masks.emplace_back(layer.mask.empty() ? 0 : _bones.size());
    for (const std::string& name : layer.mask) {
      const Ref<Node> top = root.Search(name);
      for (std::size_t bone = 0; top && bone < _bones.size(); ++bone) mask[bone] |= _bones[bone]->IsWithin(*top);
    }
  }
}

void SkeletonBinding::Write(std::span<LayerPlayer> layers) {
  if (_bones.empty()) return;
  _mixer.Begin();
  for (std::size_t index = 0; index < layers.size(); ++index) {
    LayerPlayer& layer = layers[index];
    // Nothing has been added for this layer yet, so it needs no ending.
    if (layer.Weight() <= 0) continue;
    for (const ClipShare& share : layer.Shares()) {
      const Clip& clip = *_clips[share.clip];
      _mixer.Add(clip, _bonesOfTracks[share.clip], PhaseOf(clip, share.time), share.weight * layer.Weight());
    }
    if (layer.Layer().additive) {
      // Masks go by position, so the layers must come in the order given to the constructor.
      _mixer.AddDifference(_masks[index]);
    } else {
      _mixer.Override(_masks[index]);
    }
  }
  for (std::size_t bone = 0; bone < _bones.size(); ++bone) {
    const BonePose& pose = _mixer.Pose()[bone];
    if (Node* node = _bones[bone].Get()) node->SetLocalPose(pose.position, pose.rotation, pose.scale);
  }
}

}  // namespace engine
