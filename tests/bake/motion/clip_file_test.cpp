// The clip file drops samples and rounds the rest, so it is measured where that would show: at the joints of a real
// body, the paws above all, in the world and at the breed's size.
#include <gtest/gtest.h>

#include <map>

#include "bake/motion/performer.h"
#include "bake/motion/repertoire.h"
#include "bake/pet/breed.h"
#include "bake/pet/skin.h"
#include "bake/pipeline/sources.h"
#include "engine/animation/clip_file.h"
#include "engine/platform/files.h"

namespace bake {
namespace {

using engine::Quat;
using engine::Vec3;

// One position for each bone, indexed by the bone's number.
struct Joints {
  std::array<Vec3, kBoneCount> at;
};

/// Where the joints of `skeleton` stand at sample `i` of `clip`. A difference is laid on the rest pose.
Joints Pose(const engine::Clip& clip, std::size_t i, const Skeleton& skeleton, bool additive) {
  std::map<std::string_view, const engine::BoneTrack*> tracks;
  for (const engine::BoneTrack& track : clip.bones) tracks[track.bone] = &track;
  // A track shorter than the clip holds its last sample. An empty one would make size() - 1 wrap
  // round, which is why both uses check for that first.
  const auto sample = [i](const auto& samples) { return samples[std::min(i, samples.size() - 1)]; };

  Joints joints;
  std::array<Quat, kBoneCount> turns;
  // A joint is built from its parent's finished position and turn, so a parent must come before
  // its children in the order of Bone.
  for (int index = 0; index < kBoneCount; ++index) {
    const Bone bone = static_cast<Bone>(index);
    // A bone without position samples stays at its rest offset from the parent.
    Vec3 position = skeleton.LocalPosition(bone);
    Quat rotation;
    if (const auto track = tracks.find(BoneName(bone)); track != tracks.end()) {
      if (!track->second->positions.empty()) {
        position = additive ? position + sample(track->second->positions) : sample(track->second->positions);
      }
      if (!track->second->rotations.empty()) rotation = glm::normalize(sample(track->second->rotations));
    }
    const Bone parent = ParentOf(bone);
    const Vec3 origin = parent == Bone::Count ? Vec3(0) : joints.at[Index(parent)];
    const Quat frame = parent == Bone::Count ? Quat() : turns[Index(parent)];
    // Offsets are scaled by the body's size here, so distances between two poses come out as they
    // would be in the world. The same rounding error therefore weighs more on a larger breed.
    joints.at[index] = origin + frame * position * skeleton.size;
    turns[index] = frame * rotation;
  }
  return joints;
}

TEST(PetClipFile, EveryJointStaysWithinAMillimetreOfThePerformance) {
  // The sources are looked up three folders above the one that holds the program.
  const Sources sources(engine::files::ProgramFolder() + "/../../..");
  const ScoreBook book = ReadScoreBook(sources);
  // In metres, so one millimetre for a joint and a fifth of that for the root's travel.
  constexpr float kJointBound = 0.001f;
  constexpr float kTravelBound = 0.0002f;
  constexpr float kYawBound = 0.05f;
  for (const char* name : {"shepherd", "chihuahua", "scottishfold"}) {
    SCOPED_TRACE(name);
    const Breed breed = LoadBreed(sources, std::string(kBreedFolder) + "/" + name + ".json");
    const Skeleton skeleton = BuildSkeleton(breed);
    const Performer performer(skeleton, BuildCoarseSkin(breed, Performer::kSkinTriangles));
    // Every fifth take covers walks, runs, jumps, lying down, the face and the differences of the upper layers.
    std::vector<Take> takes = BuildRepertoire(book, performer.GetRig());
    // Runs in step with `clips`: entry c tells how clip c must be laid on the rest pose.
    std::vector<bool> additive;
    std::vector<engine::Clip> clips;
    for (std::size_t take = 0; take < takes.size(); take += 5) {
      // The flag is read before the take is moved into Perform on the next line.
      additive.push_back(takes[take].additive);
      clips.push_back(performer.Perform(std::move(takes[take])));
    }
    // The clips go through the file format and back in one batch, rounded to the performer's own
    // tolerance, and are then compared by index.
    const auto decoded = engine::DecodeClips(engine::EncodeClips(clips, performer.Tolerance()));
    ASSERT_TRUE(decoded);

    float worstPaw = 0, worstJoint = 0, worstTravel = 0, worstYaw = 0;
    std::string worst;
    for (std::size_t c = 0; c < clips.size(); ++c) {
      const engine::Clip& source = clips[c];
      const engine::Clip& read = decoded->at(c);
      ASSERT_EQ(read.root.size(), source.root.size()) << source.name;
      // The root track can be empty, so the longest rotation track may decide how many samples are
      // compared.
      std::size_t count = source.root.size();
      for (const engine::BoneTrack& track : source.bones) count = std::max(count, track.rotations.size());
      for (std::size_t i = 0; i < count; ++i) {
        const Joints was = Pose(source, i, skeleton, additive[c]);
        // Both clips are posed at the same index, so a track that was stored with fewer samples is
        // still measured against each sample of its source.
        const Joints is = Pose(read, i, skeleton, additive[c]);
        for (int bone = 0; bone < kBoneCount; ++bone) {
          const float error = glm::distance(was.at[bone], is.at[bone]);
          if (error > worstJoint) {
            worstJoint = error;
            // Only the worst place is remembered, and it becomes the message if the bound is
            // broken.
            worst = source.name + " at sample " + std::to_string(i) + ", " + std::string(BoneName(Bone(bone)));
          }
          // Paws count towards the bound on all joints as well. Their own maximum is kept just for
          // the recorded figure.
          for (const Leg leg : kLegs) {
            if (bone == Index(PawBone(leg))) worstPaw = std::max(worstPaw, error);
          }
        }
      }
      for (std::size_t i = 0; i < source.root.size(); ++i) {
        worstTravel = std::max(worstTravel, glm::distance(read.root[i].position, source.root[i].position));
        worstYaw = std::max(worstYaw, std::abs(read.root[i].yaw - source.root[i].yaw));
      }
      if (!source.root.empty()) {
        // Compared exactly, without a tolerance: the place where a clip leaves the body must
        // survive the file unchanged.
        EXPECT_EQ(read.root.back().position, source.root.back().position) << source.name << " ends elsewhere";
      }
    }
    EXPECT_LT(worstJoint, kJointBound) << worst;
    EXPECT_LT(worstTravel, kTravelBound);
    EXPECT_LT(worstYaw, kYawBound);
    // The factor of 1000 turns metres into millimetres.
    RecordProperty(std::string(name) + "_paw_mm", testing::PrintToString(1000 * worstPaw));
    RecordProperty(std::string(name) + "_joint_mm", testing::PrintToString(1000 * worstJoint));
  }
}

}  // namespace
}  // namespace bake
