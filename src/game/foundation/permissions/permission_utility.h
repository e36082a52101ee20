#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/scene/component.h"

namespace game {

/// Bits; the mask of those that were ever asked for is kept on the device.
enum class PermissionType { PushNotification = 1, Camera = 2, PhotoLibrary = 4, Microphone = 8 };

/// Knows what the system permits, and explains in the game's own words before it asks.
class PermissionUtility final : public engine::Component {
 public:
  enum class PermissionStatus {
    NotDetermined,
    Restricted,  ///< Not granted, but the system would ask again.
    Denied,      ///< Only the system's settings can grant it now.
    Authorized,
  };

  static PermissionUtility& Instance() { return *instance; }

  PermissionStatus IsHasMicrophonePermission() const { return _statuses.at(PermissionType::Microphone); }
  PermissionStatus IsHasCameraPermission() const { return _statuses.at(PermissionType::Camera); }
  PermissionStatus IsHasPhotoLibraryPermission() const { return _statuses.at(PermissionType::PhotoLibrary); }

  /// Ends in `successAction` or `missAction`. The ids are those of the explanation and of the pointer to the settings.
  void PermissionDialog(PermissionType type, std::string dialogID, std::string settingDialogID,
                        engine::Action successAction, engine::Action missAction = {});

 private:
  struct Asking {
    PermissionType type;
    std::string dialogID;
    std::string settingDialogID;
    engine::Action success;
    engine::Action miss;
    bool mayRepeat;
  };

  void OnCreate() override;
  void OnPause(bool paused);
  void OnFocus(bool focused);
  engine::Routine FocusRoutine();
  void CheckPermission(PermissionType type);

  void Explain(const Asking& asking);
  engine::Routine RequestRoutine(Asking asking);
  void Conclude(Asking asking, PermissionStatus status);

  static inline engine::Ref<PermissionUtility> instance;

  std::map<PermissionType, PermissionStatus> _statuses;
  /// The kinds whose request waits for the system's answer.
  std::set<PermissionType> _requesting;
  bool _hasFocus = true;
};

}  // namespace game
