/*
 * Pairs the component's members with their field keys; each entry of the exchange list declares
 * its own three through the nested ExchangeData.
 */
#include "game/devtools/filter/exchange_motion.h"

namespace game::devtools {

ENGINE_COMPONENT(ExchangeMotion);

void ExchangeMotion::ExchangeData::Declare(engine::Fields& fields) {
  fields("exchangeObject", ExchangeObject);
  fields("exchangeFolderName", ExchangeFolderName);
  fields("exchangeEnable", ExchangeEnable);
}

void ExchangeMotion::Declare(engine::Fields& fields) {
  fields("baseObject", BaseObject);
  fields("baseFolderName", BaseFolderName);
  fields("exchangeDatas", ExchangeDatas);
}

}  // namespace game::devtools
