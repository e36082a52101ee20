/*
 * Sorts nodes by the number at the end of their names.
 */
#include "game/foundation/util/node_order.h"

#include <limits>
#include <string_view>

#include "engine/core/strings.h"

namespace game {

void ObjectSort::NameNumberSort(std::vector<engine::Ref<engine::Node>>& objects) {
  // The stable sort keeps nodes with equal numbers, or with none, in their earlier order.
  std::ranges::stable_sort(objects, {}, [](const engine::Ref<engine::Node>& node) {
    const std::string_view name = node->Name();
    // For an all-digit name the search returns npos, and adding 1 wraps to 0, so the whole name is
    // used.
    const std::string_view digits = name.substr(name.find_last_not_of("0123456789") + 1);
    return engine::ParseInt(digits).value_or(std::numeric_limits<int>::max());
  });
}

}  // namespace game
