#pragma once

#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "engine/scene/component.h"
#include "game/save/transfer/screens/migration_window.h"

// What the old device shows.
namespace game::SaveDataMigration {

/// Warns that sending the save retires it here, and goes on only once the player has agreed.
class AttentionWindowController final : public ChoiceWindow {
 public:
  /// `parent` runs the routine that fits the scroll view to the text.
  AttentionWindowController(engine::Component& parent, const SaveDataMigrationUIParam::AttentionWindow& window);

  void Open(engine::Action onDecide, engine::Action onBack);
  void OnBackButton() override;
  bool IsAgree() const { return _isAgree; }

 private:
  engine::Routine ResetContentSize();
  void OnCheckBoxTapped();
  void SetAgree(bool agree);
  void OnDecide();

  SaveDataMigrationUIParam::AttentionWindow _attentionWindow;
  engine::Action _onDecide;
  engine::Action _onBack;
  bool _isAgree = false;
};

class PasswordInputWindowController final : public ChoiceWindow {
 public:
  explicit PasswordInputWindowController(const SaveDataMigrationUIParam::PasswordInputWindow& window);

  /// After `onInvalid` the window stays open.
  void Open(engine::Callback<void(std::string password)> onDecide, engine::Action onInvalid, engine::Action onBack);
  void OnBackButton() override;

 private:
  void UpateDecideButtonEnable(const std::string& typed);
  void OnDecide();

  SaveDataMigrationUIParam::PasswordInputWindow _passwordInputWindow;
  engine::Callback<void(std::string)> _onDecide;
  engine::Action _onInvalid;
  engine::Action _onBack;
};

/// Shows what the new device will ask for. It never closes.
class UploadedWindowController {
 public:
  explicit UploadedWindowController(const SaveDataMigrationUIParam::UploadedWindow& window);

  void Open(std::string_view code, std::string_view password, engine::DateTime localExpiry);

 private:
  SaveDataMigrationUIParam::UploadedWindow _uploadedWindow;
};

}  // namespace game::SaveDataMigration
