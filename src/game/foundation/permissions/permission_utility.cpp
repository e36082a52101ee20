/*
 * Asks the player for a system permission and calls one of two actions with the outcome.
 * `CheckPermission` records the state of a type in `_statuses`, at creation, on return from a
 * pause and after a request. `PermissionDialog` either concludes at once or shows an explanation
 * whose callback starts the request. `_requesting` holds the types that await an answer; the
 * returning focus or a time limit, whichever comes first, takes a type out and checks it again.
 */
#include "game/foundation/permissions/permission_utility.h"

#include "engine/platform/application.h"
#include "engine/platform/permissions.h"
#include "engine/platform/preferences.h"
#include "game/foundation/debug/debug_log_manager.h"
#include "game/foundation/dialogs/ask.h"
#include "game/foundation/text/text_data.h"

namespace game {
namespace {

using Status = PermissionUtility::PermissionStatus;

constexpr char kAskedMaskKey[] = "PermissionKey";
/// How long the system gets to answer.
constexpr float kRequestSeconds = 0.5f;

// Any type other than the camera and the photo library gets the microphone's permission.
std::string SystemName(PermissionType type) {
  if (type == PermissionType::Camera) return "android.permission.CAMERA";
  if (type == PermissionType::PhotoLibrary) return "android.permission.WRITE_EXTERNAL_STORAGE";
  return "android.permission.RECORD_AUDIO";
}

}  // namespace

ENGINE_COMPONENT(PermissionUtility);

void PermissionUtility::OnCreate() {
  instance = this;
  engine::Application::onPause.Add(Bind(&PermissionUtility::OnPause));
  engine::Application::onFocus.Add(Bind(&PermissionUtility::OnFocus));
  OnPause(false);
}

// The player may have been to the system's settings meanwhile.
void PermissionUtility::OnPause(bool paused) {
  if (paused) return;
  for (const auto type : {PermissionType::Microphone, PermissionType::Camera, PermissionType::PhotoLibrary}) {
    CheckPermission(type);
  }
}

// The system's question takes the focus while it is shown.
void PermissionUtility::OnFocus(bool focused) {
  _hasFocus = focused;
  StartRoutine(FocusRoutine());
}

engine::Routine PermissionUtility::FocusRoutine() {
  // The focus is looked at a frame later, so that a focus lost again by then leaves the request
  // open.
  co_await engine::NextFrame();
  if (!_hasFocus) co_return;
  for (const auto type : {PermissionType::Microphone, PermissionType::Camera, PermissionType::PhotoLibrary}) {
    if (_requesting.erase(type) > 0) CheckPermission(type);
  }
}

void PermissionUtility::CheckPermission(PermissionType type) {
  const std::string kind(engine::EnumName(type));
  const bool granted = engine::Permissions::IsGranted(SystemName(type));
  DebugLogManager::addLog("Permission" + kind, engine::Format("{0} is : {1}", kind, granted ? 0 : -1));
  // A refusal that may be asked again becomes `Restricted`, and a final one `Denied`, which
  // `Conclude` answers with the settings message.
  const Status refusal = engine::Permissions::MayAskAgain(SystemName(type)) ? Status::Restricted : Status::Denied;
  _statuses[type] = granted ? Status::Authorized : refusal;
  DebugLogManager::addLog(kind + "Permission", engine::Format("{0} : {1}", kind, engine::EnumName(_statuses[type])));
}

void PermissionUtility::PermissionDialog(PermissionType type, std::string dialogID, std::string settingDialogID,
                                         engine::Action successAction, engine::Action missAction) {
  const int asked = engine::Preferences::GetInt(kAskedMaskKey);
  // The values of `PermissionType` serve as bits of one stored number. The bit is read before it
  // is set, so that just the first ask finds it clear.
  const bool isFirstAsk = (asked & static_cast<int>(type)) == 0;
  engine::Preferences::SetInt(kAskedMaskKey, asked | static_cast<int>(type));
  if (!_statuses.contains(type)) return successAction();

  const Asking asking{type, dialogID, settingDialogID, successAction, missAction, isFirstAsk};
  // On the first ask the recorded status is set aside, so that even `Denied` leads to the
  // explanation and a request. If the permission is already there, `RequestRoutine` skips the
  // request and concludes with success.
  const Status status = isFirstAsk ? Status::NotDetermined : _statuses[type];
  status == Status::Authorized || status == Status::Denied ? Conclude(asking, status) : Explain(asking);
}

void PermissionUtility::Explain(const Asking& asking) {
  ShowMessage(TextData::GetText(asking.dialogID),
              Bind([this, asking](const EventArg&) { StartRoutine(RequestRoutine(asking)); }));
}

engine::Routine PermissionUtility::RequestRoutine(Asking asking) {
  const PermissionType type = asking.type;
  if (_statuses[type] != Status::Authorized) {
    _requesting.insert(type);
    engine::Permissions::Request(SystemName(type));
    // Goes on until the type has left `_requesting`, through `FocusRoutine` or the time limit
    // below. Both check the type as they erase it, so the status read after the loop is fresh.
    for (float elapsed = 0; _requesting.contains(type);) {
      co_await engine::NextFrame();
      elapsed += engine::Time::Delta();
      // Where no question takes the focus, nothing else says that the system has answered.
      if (elapsed > kRequestSeconds && _requesting.erase(type) > 0) CheckPermission(type);
    }
  }
  Conclude(asking, _statuses[type]);
}

void PermissionUtility::Conclude(Asking asking, Status status) {
  if (status == Status::Authorized) return asking.success();
  // The exchange clears `mayRepeat` before explaining again, so a refusal short of `Denied`
  // repeats the question once at most, and the next one ends in `miss`.
  if (status != Status::Denied && std::exchange(asking.mayRepeat, false)) return Explain(asking);
  if (status == Status::Denied) ShowMessage(TextData::GetText(asking.settingDialogID));
  asking.miss();
}

}  // namespace game
