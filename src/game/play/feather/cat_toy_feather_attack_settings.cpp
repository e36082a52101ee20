/*
 * Holds the weighted tables from which the cat's attacks are drawn, one set for each personality.
 * The draw has two stages: `GetAttackPattern` picks the paw that the cat shows while it is
 * tempted, and `GetAttackSetting` later picks the number and speed of swings that fit that
 * pattern. Both refuse an empty total before drawing, and `Validate` rejects the negative weights
 * that would upset the sums.
 */
#include "game/play/feather/cat_toy_feather_attack_settings.h"

#include "engine/core/format.h"
#include "game/pet/moves/lottery.h"

namespace game {

ENGINE_DATA_ASSET(CatToyFeatherAttackSettings);

namespace {

using Pattern = CatToyFeatherAttackSettings::AttackPattern;
using Setting = CatToyFeatherAttackSettings::AttackSetting;

/// Whether an entry may be drawn for the pattern: the one-paw patterns take one-paw swings, `BOTH_HAND` two-paw ones,
/// and `NO_MOTION` any.
bool Matches(const Setting& setting, Pattern pattern) {
  switch (pattern) {
    case Pattern::RIGHT_HAND:
    case Pattern::LEFT_HAND:
      return !setting.Both;
    case Pattern::BOTH_HAND:
      return setting.Both;
    case Pattern::NO_MOTION:
      return true;
    default:
      return false;
  }
}

}  // namespace

void CatToyFeatherAttackSettings::AttackSetting::Declare(engine::Fields& fields) {
  fields("both", Both);
  fields.Required("contCount", ContCount);
  fields.Required("speed", Speed);
  fields.Required("weight", Weight);
}

void CatToyFeatherAttackSettings::Declare(engine::Fields& fields) {
  fields.Required("fineMotionPattern", FineMotionPattern);
  fields.Required("mildMotionPattern", MildMotionPattern);
  fields.Required("honestMotionPattern", HonestMotionPattern);
  fields.Required("fineAttackSettings", FineAttackSettings);
  fields.Required("mildAttackSettings", MildAttackSettings);
  fields.Required("honestAttackSettings", HonestAttackSettings);
}

engine::Result<> CatToyFeatherAttackSettings::Validate() const {
  // A swing at speed s lasts `kSwingSeconds` / s, so this ratio is the speed at which it lasts
  // exactly `kShortestSwingSeconds`. `OnAttackSwing` tests for the hit once a frame and needs a
  // frame inside its narrow window.
  const float fastest = kSwingSeconds / kShortestSwingSeconds;
  for (const auto* motion : {&FineMotionPattern, &MildMotionPattern, &HonestMotionPattern}) {
    for (const float weight : *motion) {
      if (weight < 0) return engine::Error{"a weight of a motion pattern is negative"};
    }
  }
  for (const auto* levels : {&FineAttackSettings, &MildAttackSettings, &HonestAttackSettings}) {
    for (int level = 0; level < kLevels; ++level) {
      for (const Setting& setting : (*levels)[level]) {
        if (setting.ContCount < 1) return engine::Error{engine::Format("a contCount of lv{0} is below 1", level)};
        if (setting.Weight < 0) return engine::Error{engine::Format("a weight of lv{0} is negative", level)};
        if (setting.Speed <= 0 || setting.Speed > fastest) {
          return engine::Error{engine::Format(
              "a speed of lv{0} is {1}: a swing faster than {2:f2} lets the paw's moment fall between two frames",
              level, setting.Speed, fastest)};
        }
      }
    }
  }
  return {};
}

const std::array<float, 4>* CatToyFeatherAttackSettings::MotionOf(AnimalCharacter personality) const {
  switch (personality) {
    case AnimalCharacter::Fine:
      return &FineMotionPattern;
    case AnimalCharacter::Mild:
      return &MildMotionPattern;
    case AnimalCharacter::Honest:
      return &HonestMotionPattern;
  }
  // Any other personality gives null, which the callers must test before they read a table.
  return nullptr;
}

const std::array<std::vector<Setting>, CatToyFeatherAttackSettings::kLevels>* CatToyFeatherAttackSettings::SettingsOf(
    AnimalCharacter personality) const {
  switch (personality) {
    case AnimalCharacter::Fine:
      return &FineAttackSettings;
    case AnimalCharacter::Mild:
      return &MildAttackSettings;
    case AnimalCharacter::Honest:
      return &HonestAttackSettings;
  }
  return nullptr;
}

Pattern CatToyFeatherAttackSettings::GetAttackPattern(AnimalCharacter personality, int level) const {
  const auto* motion = MotionOf(personality);
  const auto* settings = SettingsOf(personality);
  if (!motion || !settings) return Pattern::NO_MOTION;
  // The fourth weight counts only where the level has a two-paw entry. With weights 1, 2, 2 and 5
  // the total is 5 without such an entry and 10 with one.
  const bool both = level >= 0 && level < kLevels &&
                    std::ranges::any_of((*settings)[level], [](const Setting& setting) { return setting.Both; });
  const int count = both ? 4 : 3;
  float total = 0;
  for (int i = 0; i < count; ++i) total += (*motion)[i];
  if (total <= 0) return Pattern::NO_MOTION;
  const auto drawn = DrawByWeight(count, total, [motion](int i) { return (*motion)[i]; });
  // The drawn index becomes the pattern as it is, so the order of the weights in the data must
  // match the numbering of `AttackPattern`.
  return drawn ? static_cast<Pattern>(*drawn) : Pattern::NO_MOTION;
}

bool CatToyFeatherAttackSettings::GetAttackSetting(AnimalCharacter personality, int level, Pattern pattern, int& swings,
                                                   float& speed) const {
  // Set before any return, so that a failed draw still leaves the caller one swing at normal
  // speed.
  swings = 1;
  speed = 1;
  const auto* settings = SettingsOf(personality);
  if (!settings || level < 0 || level >= kLevels) return false;
  const std::vector<Setting>& entries = (*settings)[level];
  float total = 0;
  // For `NO_MOTION` all entries count: a one-paw weight of 3 and a two-paw weight of 1 total 4.
  // For `LEFT_HAND` the same entries total 3.
  for (const Setting& setting : entries) total += Matches(setting, pattern) ? setting.Weight : 0;
  if (total == 0) return false;
  // Every entry is walked, matching or not, so that a draw of exactly 0 takes the first entry of all.
  const auto drawn = DrawByWeight(static_cast<int>(entries.size()), total,
                                  [&](int i) { return Matches(entries[i], pattern) ? entries[i].Weight : 0.0f; });
  if (!drawn) return false;
  swings = entries[*drawn].ContCount;
  speed = entries[*drawn].Speed;
  // The caller needs this for `NO_MOTION`, where the entry and not the pattern decides between one
  // paw and two. False also stands for a failed draw, which thus ends as a one-paw swing.
  return entries[*drawn].Both;
}

}  // namespace game
