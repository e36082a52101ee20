/*
 * Keeps one counter per enumerator and turns the counters into queued event values and JSON, and
 * back. An enumerator's number is its index in the array and its name is the key outside, so a
 * renamed one no longer finds its stored value. Combine and Subtract let a caller add a batch to
 * stored totals and then take just that batch off the running ones.
 */
#include "game/progress/analytics/analytics_app_data.h"

#include <cmath>
#include <limits>

#include "engine/core/enum_names.h"

namespace game {

using engine::Json;

namespace {

constexpr float kZeroDistance = 8 * std::numeric_limits<float>::denorm_min();

// The overload is picked by key type, so the template can ask for either; screen visits have no
// distances.
bool IsDistance(ScreenVisitKey) { return false; }
bool IsDistance(GameplayInfoKey key) {
  return key == GameplayInfoKey::walk_distance || key == GameplayInfoKey::flyingdisk_distance;
}

template <class Key>
std::string_view NameAt(std::size_t index) {
  return engine::EnumName(static_cast<Key>(index));
}

}  // namespace

template <class Key>
bool AnalyticsCounters<Key>::IsZero(std::size_t index) const {
  // The bound is about 1.1e-44, so in practice this asks for a distance of zero.
  return _counters[index].count == 0 && std::abs(_counters[index].distance) < kZeroDistance;
}

template <class Key>
Json AnalyticsCounters<Key>::ValueAt(std::size_t index) const {
  return IsDistance(static_cast<Key>(index)) ? Json(_counters[index].distance) : Json(_counters[index].count);
}

template <class Key>
bool AnalyticsCounters<Key>::CheckHaveData() const {
  for (std::size_t i = 0; i < _counters.size(); ++i) {
    if (!IsZero(i)) return true;
  }
  return false;
}

template <class Key>
void AnalyticsCounters<Key>::Combine(const AnalyticsCounters& other) {
  for (std::size_t i = 0; i < _counters.size(); ++i) {
    _counters[i].count += other._counters[i].count;
    _counters[i].distance += other._counters[i].distance;
  }
}

template <class Key>
void AnalyticsCounters<Key>::Subtract(const AnalyticsCounters& other) {
  for (std::size_t i = 0; i < _counters.size(); ++i) {
    // With 7 counted and 5 taken off, 2 stay, which is what came in after the 5 were copied.
    _counters[i].count -= other._counters[i].count;
    _counters[i].distance -= other._counters[i].distance;
  }
}

template <class Key>
void AnalyticsCounters<Key>::GetData(AnalyticsQueue& queue) const {
  queue.clear();
  for (std::size_t i = 0; i < _counters.size(); ++i) {
    if (!IsZero(i)) queue.emplace_back(NameAt<Key>(i), ValueAt(i));
  }
}

template <class Key>
Json AnalyticsCounters<Key>::ToJson() const {
  Json json;
  for (std::size_t i = 0; i < _counters.size(); ++i) json.Set(NameAt<Key>(i), ValueAt(i));
  return json;
}

template <class Key>
AnalyticsCounters<Key> AnalyticsCounters<Key>::FromJson(const Json& json) {
  AnalyticsCounters counters;
  for (std::size_t i = 0; i < counters._counters.size(); ++i) {
    const double value = json[NameAt<Key>(i)].AsNumber();
    // Checked before the cast, because a double outside the range of uint32_t has no defined
    // conversion. A count of 2.7 passes and is cut to 2, while -1 or 5000000000 leaves zero.
    if (value < 0 || value > std::numeric_limits<std::uint32_t>::max()) continue;
    const Key key = static_cast<Key>(i);
    IsDistance(key) ? counters.AddDistance(key, static_cast<float>(value))
                    : counters.AddCount(key, static_cast<std::uint32_t>(value));
  }
  return counters;
}

// The member bodies are in this file, so a new key type needs a line here, or its users will not
// link.
template class AnalyticsCounters<ScreenVisitKey>;
template class AnalyticsCounters<GameplayInfoKey>;

void AnalyticsAppData::Combine(const AnalyticsAppData& other) {
  screenVisit.Combine(other.screenVisit);
  gameplayInfo.Combine(other.gameplayInfo);
}

void AnalyticsAppData::Subtract(const AnalyticsAppData& other) {
  screenVisit.Subtract(other.screenVisit);
  gameplayInfo.Subtract(other.gameplayInfo);
}

Json AnalyticsAppData::ToJson() const {
  return Json::Members{{"screenVisit", screenVisit.ToJson()}, {"gameplayInfo", gameplayInfo.ToJson()}};
}

AnalyticsAppData AnalyticsAppData::FromJson(const Json& json) {
  return {ScreenVisit::FromJson(json["screenVisit"]), GameplayInfo::FromJson(json["gameplayInfo"])};
}

}  // namespace game
