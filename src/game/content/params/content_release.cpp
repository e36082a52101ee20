/*
 * Binds the release table to its columns. `ContentReleaseSO` hands each section to the `Declare`
 * of its type, and the sections with lists go on to their own `Param` rows.
 */
#include "game/content/params/content_release.h"

#include "engine/core/fields.h"

namespace game {

ENGINE_DATA_ASSET(ContentReleaseSO);

void LvContent::Declare(engine::Fields& f) {
  f("target", target);
  f("lv", lv);
}

// A row pairs a level with what opens there, whereas `LvContent` holds bare levels and the
// position in the list tells the step.
void PerformanceContent::Param::Declare(engine::Fields& f) {
  f("lv", lv);
  f("performance", performance);
}

void PerformanceContent::Declare(engine::Fields& f) {
  f("target", target);
  f("list", list);
}

void HouseThemeContent::Param::Declare(engine::Fields& f) {
  f("lv", lv);
  f("theme", theme);
}

void HouseThemeContent::Declare(engine::Fields& f) {
  f("target", target);
  f("list", list);
}

void KennelContent::Param::Declare(engine::Fields& f) {
  f("lv", lv);
  f("kennel", kennel);
}

void KennelContent::Declare(engine::Fields& f) {
  f("target", target);
  f("list", list);
}

// Sections of the same type share one layout, so a column added to `LvContent` applies to every
// shop and activity that uses it.
void ContentReleaseSO::Declare(engine::Fields& f) {
  f("touch", touch);
  f("toy", toy);
  f("walk", walk);
  f("disc", disc);
  f("feather", feather);
  f("performance", performance);
  f("discGame", discGame);
  f("foodShopDog", foodShopDog);
  f("foodShopCat", foodShopCat);
  f("toyShopDog", toyShopDog);
  f("toyShopCat", toyShopCat);
  f("dressShop", dressShop);
  f("accesoryShop", accesoryShop);
  f("interiaShop", interiaShop);
  f("houseTheme", houseTheme);
  f("kennel", kennel);
}

}  // namespace game
