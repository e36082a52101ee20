/*
 * Loads the locator and the model of each known furniture id in one batch, then stands the models
 * in the room. The load callbacks fill a shared `Delivery`, and when the batch is done `Arrange`
 * reads the places from a short-lived locator. The result has one entry for each id, and all of
 * them are empty if the locator did not load.
 */
#include "game/home/placement/interior_util.h"

#include "engine/core/strings.h"
#include "engine/scene/template.h"
#include "game/content/bundles/multi_loader.h"
#include "game/content/master/master.h"
#include "game/home/placement/interior_locator.h"

namespace game {
namespace {

using TemplatePtr = std::shared_ptr<engine::Template>;

struct Delivery {
  TemplatePtr locator;
  std::vector<TemplatePtr> models;  ///< By place.
};

InteriorUtil::Furniture Arrange(const Delivery& delivery) {
  InteriorUtil::Furniture furniture(delivery.models.size());
  if (!delivery.locator) return furniture;

  InteriorLocator& locator = *engine::Instantiate(*delivery.locator).Get<InteriorLocator>();
  // Called directly because the places are needed at once, before `Start` can be relied on.
  locator.Init();
  locator.GetNode().SetActive(false);
  for (int i = 0; i < std::ssize(furniture); ++i) {
    const engine::Ref<engine::Node> place = locator.GetTransform(i);
    // A skipped place keeps its index: if the second of three ids is unknown, entry 1 is empty and
    // entry 2 still holds the third piece.
    if (!place || !delivery.models[i]) continue;
    furniture[i] = engine::Instantiate(*delivery.models[i], place->Position(), place->Rotation());
  }
  engine::Destroy(locator.GetNode());
  return furniture;
}

}  // namespace

void InteriorUtil::ArrangementInteriors(const std::vector<int>& interiorIds,
                                        engine::Callback<void(Furniture)> onArranged) {
  // The callbacks share ownership, since they run after this function has returned.
  const auto delivery = std::make_shared<Delivery>();
  delivery->models.resize(interiorIds.size());

  MultiLoader batch;
  batch.Load<engine::Template>(InteriorLocator::kBundle, InteriorLocator::kAsset,
                               engine::Unowned([delivery](TemplatePtr locator) { delivery->locator = locator; }));
  for (std::size_t place = 0; place < interiorIds.size(); ++place) {
    const auto record = Master::Interior::GetParam(interiorIds[place]);
    if (!record) continue;
    const std::string name = record->GetModelName();
    batch.Load<engine::Template>(engine::ToLower(name), name,
                                 engine::Unowned([=](TemplatePtr model) { delivery->models[place] = model; }));
  }
  // If whoever asked is gone, so is the room.
  batch.OnLoaded(engine::Unowned([=] {
    if (onArranged) onArranged(Arrange(*delivery));
  }));
  batch.Start();
}

}  // namespace game
