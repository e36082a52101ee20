#pragma once

#include <string>

#include "engine/scene/component.h"

namespace game::PushNotification {

/// Invites the player back: leaving the game schedules one notification, and returning withdraws it.
class PushNotificationManager final : public engine::Component {
 public:
  enum class NotificationId { OnTest, OnAppQuit };

  /// Both do nothing before the manager has started.
  static void Register(NotificationId id, const std::string& title, const std::string& message, int delaySeconds);
  static void Unregister(NotificationId id);

  /// Whether the system lets notifications through.
  static bool GetOSSetting();
  /// The game has no setting of its own for them.
  static bool IsNotificationEnable() { return true; }

  void Declare(engine::Fields& fields) override;

 private:
  void Start() override { Initialize(); }
  void Update() override;

  void Initialize();
  void OnPause(bool paused);
  void OnFocus(bool focused);
  void OnSuspendOrQuit();
  static void RegisterLocalNotification(NotificationId id, const std::string& title, const std::string& message,
                                        int delaySeconds);
  static void UnregisterLocalNotification(NotificationId id);

  static inline engine::Ref<PushNotificationManager> s_Instance;

  int m_IntervalHour = 0;
  int m_IntervalMin = 0;
  int m_IntervalSec = 5;
  bool m_Initialized = false;
};

}  // namespace game::PushNotification
