#pragma once

#include "game/save/transfer/screens/migration_window.h"

namespace game::SaveDataMigration {

/// Asks whether to send or to receive. A tap selects a way and explains it; a second tap decides.
class ModeSelectWindowController final : public ChoiceWindow {
 public:
  enum class SelectMode { Upload, Download };

  explicit ModeSelectWindowController(const SaveDataMigrationUIParam::ModeSelectWindow& window);

  void Open(engine::Callback<void(SelectMode)> onDecide, engine::Action onBack);
  void OnBackButton() override;

 private:
  void OnModeTapped(SelectMode mode);
  void Select(SelectMode mode);
  void OnDecide();

  SaveDataMigrationUIParam::ModeSelectWindow _modeSelectWindow;
  engine::Callback<void(SelectMode)> _onDecide;
  engine::Action _onBack;
  SelectMode _select = SelectMode::Upload;
  engine::Ref<engine::Node> _cursor;
};

}  // namespace game::SaveDataMigration
