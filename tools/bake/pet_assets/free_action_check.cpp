#include "bake/pipeline/checks.h"
#include "bake/pipeline/refusal.h"
#include "game/pet/mind/free_action_tables.h"

namespace bake {
namespace {

template <class Table>
void RequireDrawable(const char* name, const Table& table) {
  if (table.Params().empty() || table.Params().front().weight <= 0) {
    Refuse("{0}: the first row needs a weight and a known name, since a draw of 0 always takes it", name);
  }
  for (const auto& row : table.Params()) {
    if (!engine::ParseEnum<typename Table::State>(row.Choice()))
      Refuse("{0}: nothing is called {1}", name, row.Choice());
    if constexpr (requires { row.continueMin; }) {
      if (row.continueMin > row.continueMax) Refuse("{0}: {1}: continueMin is above continueMax", name, row.type);
    }
  }
}

}  // namespace

/// The game passes over a row that it cannot use, so a misspelt behaviour would simply never be seen.
BAKE_CHECK(FreeActionTables) {
  game::FreeActionTables().ForEach([&]<class Table>(const char* name, std::shared_ptr<Table>&) {
    RequireDrawable(name, *content.Load<Table>(game::FreeActionTables::kBundle, name));
  });
}

}  // namespace bake
