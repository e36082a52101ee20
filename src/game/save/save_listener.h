#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/bytes.h"
#include "engine/core/signal.h"
#include "game/content/pet_kinds.h"
#include "game/save/records/ticket_type.h"

namespace game {

/// What the save's rules have to tell the floors above them.
struct SaveListener {
  /// For the hearts over the pet's head.
  static inline engine::Signal<int /*animalId*/, int /*amount*/> onExpGained;
  /// For the scene's level-up effect. Once for a gain, however many levels it brought.
  static inline engine::Signal<> onLevelUpEffect;
  /// For the status cards' state effect `Happy`.
  static inline engine::Signal<> onMoodRose;
  /// For the status cards' full-state effect `Happy`.
  static inline engine::Signal<> onMoodPeaked;

  /// A pet has passed every earlier one of its kind, so shops and their goods may open.
  static inline engine::Signal<int /*lv*/, int /*maxLv*/, Animal> onRecordLevel;

  // For the analytics.
  static inline engine::Signal<int /*lv*/> onLevelReached;
  static inline engine::Signal<std::uint32_t /*gain*/> onPointsObtained;
  static inline engine::Signal<TicketType, std::uint32_t /*gain*/> onTicketsObtained;
  // For a program that checks what a hard stop costs. Each save of the player's file is numbered as it is handed to the
  // worker, with the body that it writes; it is finished once the file and its mirror are both on disk. A launch tells
  // the body of what it has read, written out anew from the records.
  static inline std::function<void(int /*number*/, engine::ByteView /*body*/)> onUserSaveBegun;
  static inline std::function<void(int /*number*/)> onUserSaveFinished;
  static inline std::function<void(engine::ByteView /*body*/)> onUserDataLoaded;

  /// After every attempt to write a save file. It runs on the worker's thread, so set it before `SaveData::Init`.
  static inline std::function<void()> onFileWritten;
};

}  // namespace game
