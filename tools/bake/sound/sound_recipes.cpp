/*
 * Plans one bake job for each tune, effects and voices file among the assets. A job reads its
 * record, renders it, encodes the result as Ogg and writes it into one bundle shared by all three
 * kinds, so the file names must differ across them. Effects and voices go through the same writer;
 * voices only add a prefix and a throat.
 */
#include "bake/pipeline/plan.h"
#include "bake/sound/band.h"
#include "bake/sound/effect.h"
#include "bake/sound/tune.h"

namespace bake::sound {
namespace {

constexpr char kBundle[] = "built_in_sounds";
constexpr char kCode[] = "tools/bake/sound";

using Effects = std::map<std::string, Effect>;

/// Every call is baked once for each throat, as "throat_call".
struct Voices {
  void Declare(engine::Fields& fields) {
    fields.Required("throats", throats);
    fields.Required("calls", calls);
  }

  std::map<std::string, Throat> throats;
  Effects calls;
};

void WriteEffects(JobContext& job, const Effects& effects, const std::string& prefix, const Throat& throat) {
  for (const auto& [name, effect] : effects) {
    try {
      // Without takes the effect is still rendered once, as take 0, and its name gets no number.
      // With 3 takes the names end in 0, 1 and 2.
      for (int take = 0; take < std::max(effect.takes, 1); ++take) {
        const std::string file = prefix + name + (effect.takes > 0 ? std::to_string(take) : "") + ".ogg";
        // Effects are mixed down to one channel, while tunes keep two.
        job.Write(kBundle, file, EncodeOgg(Render(effect, throat, take), 1));
      }
    } catch (const Refusal& refusal) {
      // The refusal comes from deep in the rendering, which does not know the effect's name, so it
      // is added here.
      Refuse("{0}: {1}", name, refusal.what());
    }
  }
}

void BakeTune(JobContext& job, const std::string& path) {
  job.Write(kBundle, "music_" + AssetNameOf(path) + ".ogg", EncodeOgg(Render(job.Source().ReadRecord<Tune>(path)), 2));
}

void BakeEffects(JobContext& job, const std::string& path) {
  // A default throat multiplies by 1 and adds 0, so the layers stay as authored.
  WriteEffects(job, job.Source().ReadRecord<Effects>(path), "", {});
}

void BakeVoices(JobContext& job, const std::string& path) {
  const auto voices = job.Source().ReadRecord<Voices>(path);
  for (const auto& [name, throat] : voices.throats) WriteEffects(job, voices.calls, name + "_", throat);
}

}  // namespace

BAKE_RECIPE(Sounds) {
  using Baker = void (*)(JobContext&, const std::string&);
  const std::pair<const char*, Baker> kinds[] = {
      {".tune.json", BakeTune}, {".effects.json", BakeEffects}, {".voices.json", BakeVoices}};
  for (const auto& kind : kinds) {
    for (const std::string& path : plan.Source().List("assets", kind.first)) {
      // The path and the baker are captured by value, as the loop's variables do not outlast their
      // turn. The job names this code and the sound font as inputs beside the asset, since they
      // shape the sound too.
      plan.Add(path, [path, bake = kind.second](JobContext& job) { bake(job, path); }).Reads({path, kCode, kSoundFont});
    }
  }
}

}  // namespace bake::sound
