#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <new>

namespace engine {

/// An allocator for what comes and goes many times a second, such as the sound of each footstep: a single block given
/// back waits on a list of its kind for the next, so that the heap is asked only while the most that live at once is
/// still growing. Any thread may take a block and any give one back. The blocks are never handed back to the heap.
template <class T>
class Recycling {
 public:
  using value_type = T;

  Recycling() = default;
  template <class U>
  Recycling(const Recycling<U>&) {}  // Implicit, as containers rebind it.

  T* allocate(std::size_t count) {
    static_assert(sizeof(T) >= sizeof(Spare) && alignof(T) >= alignof(Spare));
    if (count == 1) {
      List& list = Spares();
      const std::scoped_lock lock(list.mutex);
      if (Spare* spare = list.first) {
        list.first = spare->next;
        return reinterpret_cast<T*>(spare);
      }
    }
    return std::allocator<T>().allocate(count);
  }

  void deallocate(T* memory, std::size_t count) {
    if (count != 1) return std::allocator<T>().deallocate(memory, count);
    List& list = Spares();
    const std::scoped_lock lock(list.mutex);
    list.first = ::new (static_cast<void*>(memory)) Spare{list.first};
  }

  template <class U>
  bool operator==(const Recycling<U>&) const {
    return true;
  }

 private:
  struct Spare {
    Spare* next;
  };
  struct List {
    std::mutex mutex;
    Spare* first = nullptr;
  };

  /// Never destroyed, since a thread may give a block back while the program ends.
  static List& Spares() {
    static List& list = *new List;
    return list;
  }
};

}  // namespace engine
