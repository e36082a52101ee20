/*
 * Binds the competition classes and the catchers' success table to their columns.
 */
#include "game/content/params/disc_params.h"

#include "engine/core/fields.h"

namespace game {

ENGINE_DATA_ASSET(DiscGameParamSO);
ENGINE_DATA_ASSET(DiscSuccessCollectionParamSO);

void DiscGameParam::Declare(engine::Fields& f) {
  f("lv", lv);
  f("discIds", discIds);
  // Both ends can occur: a minimum of 2 and a maximum of 4 allow levels 2, 3 and 4.
  f("weakMin", weakMin);
  f("weakMax", weakMax);
  f("strongMin", strongMin);
  f("strongMax", strongMax);
}

void DiscSuccessCollectionParam::Declare(engine::Fields& f) {
  f("beginner", beginner);
  f("amatuer", amatuer);
  f("semipro", semipro);
  f("professional", professional);
  f("master", master);
}

}  // namespace game
