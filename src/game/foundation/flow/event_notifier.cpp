/*
 * Keeps two lists of listeners for each event, lasting and one-shot, and calls the first before
 * the second on a notification.
 */
#include "game/foundation/flow/event_notifier.h"

#include <array>
#include <utility>

#include "engine/core/signal.h"

namespace game {
namespace {

struct Listeners {
  engine::Signal<const EventArg&> lasting;
  engine::Signal<const EventArg&> oneShot;
};

Listeners& ListenersOf(Event type) {
  // Counts from the last enumerator, so the reserved gaps have slots too. An event added after
  // that one must take its place here, or `at` throws for it.
  constexpr size_t kEventCount = static_cast<size_t>(Event::GAME_FinishAutoSave) + 1;
  static std::array<Listeners, kEventCount> listeners;
  return listeners.at(static_cast<size_t>(type));
}

}  // namespace

void EventNotifier::AddListener(Type type, Listener listener) { ListenersOf(type).lasting.Append(std::move(listener)); }

void EventNotifier::AddOneListener(Type type, Listener listener) {
  ListenersOf(type).oneShot.Append(std::move(listener));
}

void EventNotifier::RemoveListener(Type type, const Listener& listener) { ListenersOf(type).lasting.Remove(listener); }

void EventNotifier::RemoveListener(Type type, const engine::Object* owner) {
  ListenersOf(type).lasting.RemoveOwner(owner->Life());
}

bool EventNotifier::IsHeard(Type type) {
  const Listeners& listeners = ListenersOf(type);
  return !listeners.lasting.IsEmpty() || !listeners.oneShot.IsEmpty();
}

void EventNotifier::Notify(Type type, const EventArg& argument) {
  Listeners& listeners = ListenersOf(type);
  listeners.lasting.EmitNewestFirst(argument);
  // The list is emptied before its listeners run, so one that registers again during the call,
  // such as an answer that asks another question, waits for the next notification.
  std::exchange(listeners.oneShot, {}).Emit(argument);
}

}  // namespace game
