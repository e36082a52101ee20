#pragma once

#include <span>
#include <vector>

#include "engine/physics/simulation.h"

namespace engine {

/// Turns each step's contacts into notices of entering, staying and leaving.
class ContactNotices {
 public:
  void Send(std::span<const Contact> contacts);

 private:
  std::vector<Contact> _previous;
};

}  // namespace engine
