#include "bake/motion/performer.h"
#include "bake/motion/repertoire.h"
#include "bake/pet/breed.h"
#include "bake/pipeline/plan.h"
#include "engine/animation/clip_file.h"

namespace bake {
namespace {

void BakeClips(JobContext& job, const std::string& breedPath) {
  const Breed breed = LoadBreed(job.Source(), breedPath);
  const ScoreBook book = ReadScoreBook(job.Source());
  const Performer performer(BuildSkeleton(breed), BuildCoarseSkin(breed, Performer::kSkinTriangles));
  std::vector<engine::Clip> clips;
  for (Take& take : BuildRepertoire(book, performer.GetRig())) clips.push_back(performer.Perform(std::move(take)));
  job.Write(breed.BundleOf(breed.ModelName()), breed.ModelName() + "_Clips.clips.glb", engine::EncodeClips(clips));
}

}  // namespace

BAKE_RECIPE(PetClips) {
  for (const std::string& path : plan.Source().List(kBreedFolder)) {
    Job& job = plan.Add("clips of " + AssetNameOf(path), [path](JobContext& context) { BakeClips(context, path); });
    job.Reads({path, "tools/bake/motion", "tools/bake/pet", "tools/bake/geometry",
               "src/game/pet/moves/shiba_dog_datas.cpp", "src/engine/animation/clip_file_writer.cpp"});
    for (const std::string& score : plan.Source().List(kMotionFolder, ".motion")) job.Reads({score});
  }
}

}  // namespace bake
