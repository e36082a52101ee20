/*
 * Reads the scores and turns them into one breed's takes, sampling plain scores here and leaving
 * those with a generator to the gait, turn and jump functions, which get the whole book.
 */
#include "bake/motion/repertoire.h"

#include "bake/motion/locomotion.h"
#include "bake/motion/rig.h"
#include "bake/pipeline/sources.h"

namespace bake {

ScoreBook ReadScoreBook(const Sources& sources) {
  ScoreBook book;
  for (const std::string& path : sources.List(kMotionFolder, ".motion")) {
    if (const engine::Result<> read = book.Read(path, sources.ReadText(path)); !read) Refuse("{0}", read.Message());
  }
  return book;
}

std::vector<Take> BuildRepertoire(const ScoreBook& book, const Rig& rig) {
  std::vector<Take> takes;
  for (const Score& score : book.Scores()) {
    if (score.generator) continue;
    if (score.sizes.empty()) takes.push_back(SampleScore(score, rig.Bones().size));
    for (const float size : score.sizes) {
      takes.push_back(SampleScore(score, size));
      // The size keeps the takes of one score apart: 0.5 adds "50" to the name and 1.25 adds
      // "125".
      takes.back().name += std::to_string(engine::RoundToInt(size * 100));
    }
  }
  AddGaits(book, takes);
  AddTurns(book, takes);
  AddJumps(book, rig, takes);
  return takes;
}

}  // namespace bake
