// The icons of the menus that choose among what the player owns. Only templates name them.

#include "engine/animation/animator.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "game/menus/windows/menu_icon.h"

namespace game {
namespace {

/// Shows the count, and a check mark on the chosen record.
class CountedIcon : public IMenuIcon {
 public:
  void Declare(engine::Fields& fields) override {
    // The base fields have to be declared too, since DrawMarks uses the check mark that IMenuIcon
    // declares.
    IMenuIcon::Declare(fields);
    fields.Required("countText", _countText);
  }

 protected:
  void DrawMarks(const IconParam& param) override {
    _countText->SetText(engine::Format("x{0:d}", param.count));
    _check->SetActive(param.selected);
  }

 private:
  engine::Ref<engine::Text> _countText;
};

// Adds nothing to the counted icon, but gives templates a component of its own to name.
class InteriorIcon final : public CountedIcon {};

class MealMenuIcon final : public CountedIcon {
 public:
  void Declare(engine::Fields& fields) override {
    CountedIcon::Declare(fields);
    fields.Required("favorite", _favorite);
  }

 private:
  void DrawMarks(const IconParam& param) override {
    CountedIcon::DrawMarks(param);
    // The record arrives as the general type. One that is not food leaves the mark as it was.
    const auto* food = dynamic_cast<const FoodIconParam*>(&param);
    // Any lower degree of liking hides the mark.
    if (food) _favorite->SetActive(food->favorite == FoodIconParam::FoodFavorite::VeryFavorite);
  }

  engine::Ref<engine::Node> _favorite;
};

// Serves each kind of record that has a `durable` value and a NONE_DURABLE constant for items that
// do not wear out.
template <class Param>
class DurableIcon : public CountedIcon {
 public:
  void Declare(engine::Fields& fields) override {
    CountedIcon::Declare(fields);
    fields.Required("durableText", _durableText);
    fields.Required("durableObj", _durableObj);
  }

 private:
  void DrawMarks(const IconParam& param) override {
    CountedIcon::DrawMarks(param);
    const auto* toy = dynamic_cast<const Param*>(&param);
    if (!toy) return;
    const bool wears = toy->durable != Param::NONE_DURABLE;
    // The number is written only for an item that wears, so the NONE_DURABLE value never appears
    // as text. A durable of 5 shows "5".
    if (wears) _durableText->SetText(engine::Format("{0:d}", toy->durable));
    _durableObj->SetActive(wears);
  }

  engine::Ref<engine::Text> _durableText;
  engine::Ref<engine::Node> _durableObj;
};

class DiscMenuIcon final : public DurableIcon<DiscIconParam> {};
class ThrowMenuIcon final : public DurableIcon<ThrowIconParam> {};
class ToyFeatherIcon final : public DurableIcon<ToyFeatherIconParam> {};

// Derives from IMenuIcon directly because clothes show no count, and therefore has to set the
// check mark itself.
class ClothMenuIcon final : public IMenuIcon {
 public:
  void Declare(engine::Fields& fields) override {
    IMenuIcon::Declare(fields);
    fields.Required("used", _used);
  }

 private:
  void DrawMarks(const IconParam& param) override {
    _check->SetActive(param.selected);
    // `used` is a separate mark from the check: a record can show both, one or neither.
    if (const auto* cloth = dynamic_cast<const ClothIconParamBase*>(&param)) _used->SetActive(cloth->used);
  }

  engine::Ref<engine::Node> _used;
};

}  // namespace

// Only the concrete icons are registered. CountedIcon and DurableIcon merely share code, so a new
// kind of icon needs a line here as well as its class.
ENGINE_COMPONENT(InteriorIcon);
ENGINE_COMPONENT(MealMenuIcon);
ENGINE_COMPONENT(DiscMenuIcon);
ENGINE_COMPONENT(ThrowMenuIcon);
ENGINE_COMPONENT(ToyFeatherIcon);
ENGINE_COMPONENT(ClothMenuIcon);

}  // namespace game
