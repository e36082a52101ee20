/*
 * Checks that the tables of the touch activity agree with the pets' skeletons, with the pets'
 * tastes and with the point table. The check loads the touch template once and holds it against
 * the model of each breed file, then compares the stroke tables with the tastes, and last the
 * request rewards with the points. Each mismatch is reported through `Refuse` with the asset and
 * the row that cause it.
 */
#include "bake/pet/breed.h"
#include "bake/pipeline/checks.h"
#include "engine/core/strings.h"
#include "engine/scene/template.h"
#include "game/care/touch/humor/humor_settings.h"
#include "game/care/touch/tables/request_settings.h"
#include "game/care/touch/touch_communication.h"
#include "game/content/params/reward_params.h"
#include "game/content/params/touch_favorite_params.h"

namespace bake {
namespace {

using game::TouchCommunication;

// Runs once for each breed, because the same touch template has to fit every skeleton. Riders need
// a bone of the pet itself, whereas a humor row may also name a node of the touch template.
void RequireSpots(engine::Node& touch, engine::Node& pet) {
  for (const auto& rider : touch.GetAllInChildren<game::BoneRider>()) {
    if (!pet.Search(rider->JointBoneName)) Refuse("touch: {0} has no bone {1}", pet.Name(), rider->JointBoneName);
  }
  const auto settings = touch.GetInChildren<game::TouchCommunicationHumorSettings>();
  for (const auto& tables : {settings->StrokeParameters, settings->TicklingParameters}) {
    for (const auto& table : tables) {
      for (const auto& row : table->GetParameter()) {
        if (pet.Search(row.Name) || touch.Search(row.Name)) continue;
        Refuse("{0}: {1} is neither a humor point nor a bone of {2}", table->Name(), row.Name, pet.Name());
      }
    }
  }
}

void RequireTastesAreFelt(const game::TouchCommunicationHumorTable& strokes,
                          const game::AnimalTouchFavoriteTableParamSO& tastes) {
  const auto& rows = strokes.GetParameter();
  for (const auto& taste : tastes.Params()) {
    // The taste holds an enum value and the stroke row a name, so the two meet through the enum's
    // name, whatever the case of the letters.
    const std::string_view node = engine::EnumName(taste.node);
    const auto row =
        std::ranges::find_if(rows, [&](auto& each) { return engine::EqualsIgnoringCase(each.Name, node); });
    if (row == rows.end()) Refuse("{0}: a pet may love or hate {1}, so it needs a row", strokes.Name(), node);
    // The taste's param is added to the row's amount, and a hated spot must end below zero. An
    // amount of 2 with a param of -3 gives -1 and passes; with -2 it gives 0 and is refused.
    if (!taste.favorite && row->Amount + static_cast<float>(taste.param) >= 0) {
      Refuse("{0}: {1} is so pleasant that a pet which hates it would not mind", strokes.Name(), node);
    }
  }
}

void RequireRewardsArePaid(const game::TouchCommunicationRequestSettings& requests,
                           const game::PointTableParamSO& points) {
  for (int count = 0; count < requests.GetContinueSettingsCount(); ++count) {
    const int level = requests.GetRewardLevel(count);
    // Levels count from 0 here and in param0, but the message adds 1: a level of 0 looks for
    // param0 0 and is reported as RewardLevel 1.
    const auto pays = [&](auto& row) { return row.type == game::PointActionType::Touch && row.param0 == level; };
    if (std::ranges::none_of(points.Params(), pays)) {
      Refuse("{0}: the point table has no Touch row for RewardLevel {1}", requests.Name(), level + 1);
    }
  }
}

}  // namespace

/// The game passes over a spot that it cannot find, so a pet would simply never mind being touched there.
BAKE_CHECK(Touch) {
  engine::Node& touch = content.Load<engine::Template>(TouchCommunication::kBundle, TouchCommunication::kAsset)->Root();
  for (const std::string& path : sources.List(kBreedFolder, ".json")) {
    const Breed breed = LoadBreed(sources, path);
    RequireSpots(touch, content.Load<engine::Template>(breed.BundleOf(breed.ModelName()), breed.ModelName())->Root());
  }

  const auto tastes = content.Load<game::AnimalTouchFavoriteTableParamSO>("animal_touch_favorite_table_param",
                                                                          "AnimalTouchFavoriteTableParam");
  // Only the stroke tables are held against the tastes; the tickling tables are checked for their
  // spots alone.
  for (const auto& strokes : touch.GetInChildren<game::TouchCommunicationHumorSettings>()->StrokeParameters) {
    RequireTastesAreFelt(*strokes, *tastes);
  }
  RequireRewardsArePaid(*content.Load<game::TouchCommunicationRequestSettings>(TouchCommunication::kBundle, "Requests"),
                        *content.Load<game::PointTableParamSO>("point_table_param", "PointTableParam"));
}

}  // namespace bake
