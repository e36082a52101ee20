#pragma once

#include <string_view>

#include "game/save/transfer/screens/migration_window.h"

namespace game::SaveDataMigration {

using CommonDialog = SaveDataMigrationUIParam::CommonDialog;

/// Says what is being waited for. The player cannot close it.
class WorkingDialogController {
 public:
  explicit WorkingDialogController(const CommonDialog& dialog);

  void Open(std::string_view text);
  void Close();

 private:
  CommonDialog _dialog;
};

/// The same with a sound, for a last word.
class NoButtonDialogController final : public WorkingDialogController {
 public:
  using WorkingDialogController::WorkingDialogController;

  void Open(std::string_view text);
};

class OkButtonDialogController final : public ChoiceWindow {
 public:
  explicit OkButtonDialogController(const CommonDialog& dialog);

  void Open(std::string_view text, engine::Action onClose = {});
  void OnBackButton() override;

 private:
  CommonDialog _okButtonDialog;
  engine::Action _onClose;
};

/// The back key answers no.
class YesNoButtonDialogController final : public ChoiceWindow {
 public:
  explicit YesNoButtonDialogController(const CommonDialog& dialog);

  void Open(std::string_view text, engine::Callback<void(bool yes)> onClose);
  void OnBackButton() override;

 private:
  CommonDialog _ynButtonDialog;
  engine::Callback<void(bool)> _onClose;
};

}  // namespace game::SaveDataMigration
