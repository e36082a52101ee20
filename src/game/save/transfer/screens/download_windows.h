#pragma once

#include <cstdint>
#include <string>

#include "game/save/transfer/screens/migration_window.h"

// What the new device shows.
namespace game::SaveDataMigration {

/// Asks for the code and the password. Only the code must not be empty: the server judges the rest.
class CodeInputWindowController final : public ChoiceWindow {
 public:
  explicit CodeInputWindowController(const SaveDataMigrationUIParam::CodeInputWindow& window);

  void Open(engine::Callback<void(std::string code, std::string password)> onDecide, engine::Action onBack);
  void OnBackButton() override;

 private:
  void UpateDecideButtonEnable(const std::string& typedCode);
  void OnDecide();

  SaveDataMigrationUIParam::CodeInputWindow _codeInputWindow;
  engine::Callback<void(std::string, std::string)> _onDecide;
  engine::Action _onBack;
};

/// Tells how much will be downloaded. There is no declining: the back key goes on as the button does.
class DownloadSizeInformWindowController final : public ChoiceWindow {
 public:
  explicit DownloadSizeInformWindowController(const SaveDataMigrationUIParam::DownloadSizeInformWindow& window);

  void Open(std::int64_t bytes, engine::Action onDecide);
  void OnBackButton() override;

  /// At least 0.1, unless there is nothing at all.
  static float CalcDownloadSizeMB(std::int64_t bytes);

 private:
  SaveDataMigrationUIParam::DownloadSizeInformWindow _downloadSizeInformWindow;
  engine::Action _onDecide;
};

}  // namespace game::SaveDataMigration
