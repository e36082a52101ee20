#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/callback.h"

namespace engine {

/// A list of handlers, called oldest first. A handler may change the list, or destroy the signal: an emission runs the
/// handlers that it began with, less those that were removed or lost their owner meanwhile.
template <class... Args>
class Signal {
 public:
  using Handler = Callback<void(Args...)>;

  Signal() = default;
  Signal(Signal&&) = default;
  Signal& operator=(Signal&&) = default;

  /// Adding a method that is already listed moves it to the end.
  void Add(Handler handler) {
    Remove(handler);
    Append(std::move(handler));
  }

  /// Lists it once more, whether or not it is listed already.
  void Append(Handler handler) {
    DropDead();
    if (!_list) _list = std::make_shared<List>();
    _list->handlers.push_back(std::make_unique<Entry>(Entry{std::move(handler)}));
  }

  void Remove(const Handler& handler) {
    RemoveIf([&](const Handler& listed) { return listed == handler; });
  }

  void RemoveOwner(Lifetime owner) {
    RemoveIf([&](const Handler& listed) { return listed.Owner() == owner; });
  }

  void Clear() {
    RemoveIf([](const Handler&) { return true; });
  }

  bool IsEmpty() const {
    return !_list || std::ranges::none_of(_list->handlers, [](const auto& entry) { return entry->IsLive(); });
  }

  void Emit(Args... arguments) const { Walk(/*newestFirst=*/false, arguments...); }
  void EmitNewestFirst(Args... arguments) const { Walk(/*newestFirst=*/true, arguments...); }

 private:
  struct Entry {
    bool IsLive() const { return !removed && handler; }

    Handler handler;
    bool removed = false;
  };

  struct List {
    std::vector<std::unique_ptr<Entry>> handlers;
    int emissions = 0;  ///< While any is under way, entries are marked but not erased.
  };

  template <class Predicate>
  void RemoveIf(Predicate matches) {
    if (!_list) return;
    for (const auto& entry : _list->handlers) entry->removed |= matches(entry->handler);
    DropDead();
  }

  void DropDead() {
    if (_list && _list->emissions == 0)
      std::erase_if(_list->handlers, [](const auto& entry) { return !entry->IsLive(); });
  }

  void Walk(bool newestFirst, Args&... arguments) const {
    const std::shared_ptr<List> list = _list;
    if (!list) return;
    ++list->emissions;
    for (size_t count = list->handlers.size(), i = 0; i < count; ++i) {
      const Entry& entry = *list->handlers[newestFirst ? count - 1 - i : i];
      if (!entry.removed) entry.handler.CallInPlace(arguments...);
    }
    --list->emissions;
  }

  std::shared_ptr<List> _list;
};

}  // namespace engine
