/*
 * Bakes a clip set for each breed and checks that the animator finds its clips there. The recipe
 * plans one job per breed, which builds the breed's performer, fits the repertoire to its rig and
 * performs the takes one by one. The check tests the animator's contract first, then matches the
 * names that it asks for with each breed's baked set.
 */
#include "bake/motion/contract.h"
#include "bake/motion/performer.h"
#include "bake/motion/repertoire.h"
#include "bake/pet/breed.h"
#include "bake/pipeline/checks.h"
#include "bake/pipeline/plan.h"
#include "engine/animation/animation_assets.h"
#include "engine/animation/clip_file.h"

namespace bake {
namespace {

// The recipe writes under this name and the check loads by it, so both must get it here.
std::string ClipSetName(const Breed& breed) { return breed.ModelName() + "_Clips"; }

void BakeClips(JobContext& job, const std::string& breedPath) {
  const Breed breed = LoadBreed(job.Source(), breedPath);
  const ScoreBook book = ReadScoreBook(job.Source());
  const Performer performer(BuildSkeleton(breed), BuildCoarseSkin(breed, Performer::kSkinTriangles));
  std::vector<engine::Clip> clips;
  for (Take& take : BuildRepertoire(book, performer.GetRig())) clips.push_back(performer.Perform(std::move(take)));
  job.Write(breed.BundleOf(breed.ModelName()), ClipSetName(breed) + ".clips.glb",
            engine::EncodeClips(clips, performer.Tolerance()));
}

}  // namespace

BAKE_RECIPE(PetClips) {
  for (const std::string& path : plan.Source().List(kBreedFolder)) {
    // The lambda holds its own copy of the path, as the reference ends with the loop.
    Job& job = plan.Add("clips of " + AssetNameOf(path), [path](JobContext& context) { BakeClips(context, path); });
    job.Reads({path, "tools/bake/motion", "tools/bake/pet", "tools/bake/geometry",
               "src/game/pet/moves/shiba_dog_datas.cpp", "src/engine/animation/clip_file_writer.cpp"});
    for (const std::string& score : plan.Source().List(kMotionFolder, ".motion")) job.Reads({score});
  }
}

BAKE_CHECK(PetAnimator) {
  const auto animator = content.Load<engine::AnimatorGraph>("pet_motion", "Pet");
  if (const std::string breaches = FindContractBreaches(animator->Data()); !breaches.empty()) {
    Refuse("Pet.animator.json:\n{0}", breaches);
  }
  for (const std::string& path : sources.List(kBreedFolder)) {
    const Breed breed = LoadBreed(sources, path);
    const auto clips = content.Load<engine::ClipSet>(breed.BundleOf(breed.ModelName()), ClipSetName(breed));
    const std::vector<const engine::Clip*> resolved = animator->ResolveClips(clips.get());
    // The resolved clips stand in the order of clipNames, so the place of the first null is also
    // the index of the missing name.
    if (const auto missing = std::ranges::find(resolved, nullptr); missing != resolved.end()) {
      Refuse("Pet.animator.json: no .motion file has the clip \"{0}\"",
             animator->Data().clipNames[missing - resolved.begin()]);
    }
  }
}

}  // namespace bake
