/*
 * Draws one stroke table and one tickling table and remembers each draw by its index, so that
 * later calls give the same table until a new lottery is asked for.
 */
#include "game/care/touch/humor/humor_settings.h"

#include "engine/core/random.h"

namespace game {

ENGINE_COMPONENT(TouchCommunicationHumorPoint);
ENGINE_COMPONENT(TouchCommunicationHumorSettings);

void TouchCommunicationHumorSettings::Declare(engine::Fields& fields) {
  fields.Required("StrokeParameters", StrokeParameters);
  fields.Required("TicklingParameters", TicklingParameters);
}

const TouchCommunicationHumorTable* TouchCommunicationHumorSettings::GetStrokeParameter(bool lottery) {
  return Drawn(StrokeParameters, _strokeLottery, lottery);
}

const TouchCommunicationHumorTable* TouchCommunicationHumorSettings::GetTicklingParameter(bool lottery) {
  return Drawn(TicklingParameters, _ticklingLottery, lottery);
}

const TouchCommunicationHumorTable* TouchCommunicationHumorSettings::Drawn(const Tables& tables, int& index,
                                                                           bool lottery) {
  constexpr int kLots = 256;
  const int count = static_cast<int>(tables.size());
  // A single table needs no draw. An empty list gets index 0 too, which the check below turns into
  // null. With three tables, lot 200 picks index 2.
  if (index == kUndrawn || lottery) index = count < 2 ? 0 : engine::Random::Range(0, kLots) % count;
  return index < count ? tables[index].get() : nullptr;
}

}  // namespace game
