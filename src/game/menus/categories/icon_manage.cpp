/*
 * Redraws an icon from its public values in every LateUpdate, so other code only sets fields and
 * never touches the nodes. Each part is optional, and a reference that the template leaves empty
 * is skipped.
 */
#include "game/menus/categories/icon_manage.h"

#include "engine/animation/animator.h"
#include "engine/core/format.h"

namespace game {
namespace {

void Show(engine::Ref<engine::Node> mark, bool shown) {
  if (mark) mark->SetActive(shown);
}

template <class List>
bool Has(const List& list, int index) {
  // The sign is tested first because ids and ticket numbers are plain ints that may be negative.
  return index >= 0 && index < std::ssize(list);
}

}  // namespace

ENGINE_COMPONENT(SpriteManager);
ENGINE_COMPONENT(IconManage);

void IconManage::Declare(engine::Fields& fields) {
  fields("imageMain", ImageMain);
  fields("spriteManager", _spriteManager);
  fields("checkClothes", CheckClothes);
  fields("imageRemove", ImageRemove);
  fields("imageRemoveOthers", ImageRemoveOthers);
  fields("imageNew", ImageNew);
  fields("checkReleaseLevel", CheckReleaseLevel);
  fields("textAmount", TextAmount);
  fields("textDurable", TextDurable);
  fields("textPrice", TextPrice);
  fields("moneyIcon", MoneyIcon);
  fields("iconSprite", IconSprite);
  fields("objPurchase", ObjPurchase);
  fields("objPrice", ObjPrice);
}

engine::Ref<engine::Animator> IconManage::ButtonAnimator() const { return GetNode().Child(0).Get<engine::Animator>(); }

void IconManage::Start() {
  // Keeps the template's own picture, so that DrawPrice can put it back after a price in tickets.
  if (MoneyIcon) _moneySprite = MoneyIcon->sprite;
}

void IconManage::LateUpdate() {
  Show(ImageRemove, Remove);
  Show(ImageRemoveOthers, RemoveOthers);
  Show(ImageNew, New && (ReleaseLevel || !CheckReleaseLevel));
  if (TextAmount) TextAmount->SetText(engine::Format("x{0}", Amount - UsingAmount));
  if (TextDurable) TextDurable->SetText(std::to_string(Durable));
  if (ImageMain && _spriteManager) SpriteLoad();
  DrawPrice();
}

void IconManage::SpriteLoad() {
  const Sprites& set = _spriteManager->SpriteSet();
  // An id without a picture falls back to the first one.
  if (!set.empty()) ImageMain->sprite = set[Has(set, IconId) ? IconId : 0];

  const std::vector<Sprites>& clothes = _spriteManager->SpriteClothes();
  // Clothes override the picture chosen above, which stays if either index has no entry.
  if (CheckClothes && Has(clothes, ParentSelect) && Has(clothes[ParentSelect], IconId)) {
    ImageMain->sprite = clothes[ParentSelect][IconId];
  }
}

void IconManage::DrawPrice() {
  Show(ObjPurchase, Purchase);
  Show(ObjPrice, !Purchase);
  if (Purchase) return;
  // A ticket kind without a picture shows the money picture instead.
  if (MoneyIcon) MoneyIcon->sprite = Ticket && Has(IconSprite, TicketNum) ? IconSprite[TicketNum] : _moneySprite;
  if (TextPrice) TextPrice->SetText(std::to_string(Price));
}

}  // namespace game
