/*
 * Starts each item with an action that runs its callback and then counts it off.
 */
#include "game/content/bundles/multi_loader.h"

namespace game {

void MultiLoader::Start() const {
  // Copies, since a callback may destroy the batch.
  const std::vector<Item> items = _items;
  const engine::Action onLoaded = _onLoaded;
  if (items.empty()) return onLoaded();

  // Set to the full number before the first start, so a step that reports at once cannot complete
  // the batch early.
  const auto pending = std::make_shared<size_t>(items.size());
  for (const Item& item : items) {
    const engine::Action report = engine::Unowned([pending, onLoaded, callback = item.callback] {
      callback();
      if (--*pending == 0) onLoaded();
    });
    item.step ? item.step(report) : report();
  }
}

}  // namespace game
