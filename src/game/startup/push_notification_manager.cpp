/*
 * Ties one local notification to the application's state. `Initialize` subscribes to pause, focus
 * and quit. Pausing, losing focus and quitting all end in `OnSuspendOrQuit`, which registers under
 * `OnAppQuit`, and gaining focus unregisters that same id. The static calls for other code pass
 * through the same two private functions, but only once `s_Instance` is set.
 */
#include "game/startup/push_notification_manager.h"

#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/local_notification.h"
#include "engine/scene/node.h"
#include "game/foundation/debug/debug_log_manager.h"
#include "game/foundation/text/text_data.h"
#include "game/save/clock_span.h"

namespace game::PushNotification {

using engine::Application;
using engine::EnumName;
using engine::Format;
using engine::LocalNotification;
using engine::LogInfo;

namespace {

constexpr char kLogTag[] = "Push Notification";
// Seconds handed to the debug log along with each message.
constexpr float kRegisterLogSeconds = 3;
constexpr float kUnregisterLogSeconds = 15;

}  // namespace

ENGINE_COMPONENT(PushNotificationManager);

void PushNotificationManager::Declare(engine::Fields& fields) {
  fields("intervalHour", m_IntervalHour);
  fields("intervalMin", m_IntervalMin);
  fields("intervalSec", m_IntervalSec);
}

void PushNotificationManager::Initialize() {
  // A second pass would subscribe the handlers again, and each event would then register the
  // notification twice.
  if (m_Initialized) return;
  LogInfo("PushNotification Initialize");
  LocalNotification::LNInitialize();
  // The handlers and `Update` belong to this component, so its node has to survive every switch of
  // scene.
  GetNode().KeepAcrossScenes();
  s_Instance = this;
  m_Initialized = true;

  Application::onPause.Add(Bind(&PushNotificationManager::OnPause));
  Application::onFocus.Add(Bind(&PushNotificationManager::OnFocus));
  Application::onQuit.Add(Bind(&PushNotificationManager::OnSuspendOrQuit));
}

void PushNotificationManager::Update() { LocalNotification::DeliverDue(); }

void PushNotificationManager::OnPause(bool paused) {
  // Coming back from a pause does nothing here: the withdrawal hangs on the focus event alone.
  if (paused) OnSuspendOrQuit();
}

void PushNotificationManager::OnFocus(bool focused) {
  LogInfo("Application Focus : {0}", focused);
  // A pause and a loss of focus may both come for one departure. They use the same id, so the
  // single call on return covers both.
  focused ? Unregister(NotificationId::OnAppQuit) : OnSuspendOrQuit();
}

void PushNotificationManager::OnSuspendOrQuit() {
  // The texts are looked up at each departure. The delay is the three interval fields taken
  // together: with their defaults of 0 hours, 0 minutes and 5 seconds it is 5 seconds, unless the
  // scene sets others.
  RegisterLocalNotification(NotificationId::OnAppQuit, TextData::GetText("Push_Title"),
                            TextData::GetText("Push_Message"),
                            static_cast<int>(ClockSpan::SecondsOf(m_IntervalHour, m_IntervalMin, m_IntervalSec)));
}

void PushNotificationManager::Register(NotificationId id, const std::string& title, const std::string& message,
                                       int delaySeconds) {
  // Without an instance the request is dropped, not kept for later.
  if (s_Instance) RegisterLocalNotification(id, title, message, delaySeconds);
}

void PushNotificationManager::Unregister(NotificationId id) {
  if (s_Instance) UnregisterLocalNotification(id);
}

bool PushNotificationManager::GetOSSetting() { return LocalNotification::LNIsEnable(); }

void PushNotificationManager::RegisterLocalNotification(NotificationId id, const std::string& title,
                                                        const std::string& message, int delaySeconds) {
  LogInfo("LocalNotification Register type:{0} msg:{1} interval:{2}", EnumName(id), message, delaySeconds);
  DebugLogManager::addLog(kLogTag, Format("Message : {0} Interval : {1}", message, delaySeconds), kRegisterLogSeconds);
  // The enum's position is the id the system sees: `OnTest` is 0 and `OnAppQuit` is 1. Reordering
  // the values would leave a notification that is already scheduled under a number that now means
  // something else.
  LocalNotification::LNRegisterNotification(static_cast<int>(id), title, message, delaySeconds);
}

void PushNotificationManager::UnregisterLocalNotification(NotificationId id) {
  LogInfo("LocalNotification Unregister type:{0}", EnumName(id));
  DebugLogManager::addLog(kLogTag, Format("UnregisterLocalNotification Type : {0}", EnumName(id)),
                          kUnregisterLogSeconds);
  LocalNotification::LNUnregisterNotification(static_cast<int>(id));
}

}  // namespace game::PushNotification
