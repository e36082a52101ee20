// A row of an item table names its model, material and icons. Without them a shop would show a blank.

#include <map>
#include <set>

#include "bake/pipeline/checks.h"
#include "bake/tables/table_audit.h"
#include "engine/assets/image.h"
#include "engine/core/strings.h"
#include "game/content/master/clothing_params.h"

namespace bake {
namespace {

using namespace game;

class ItemAudit : public TableAudit {
 public:
  explicit ItemAudit(const Content& content) : TableAudit(content) {
    for (const auto& [bundle, files] : content.Files().Bundles()) {
      if (bundle.starts_with('_')) continue;
      for (const auto& [name, bytes] : files) _files.insert(name);
    }
  }

  template <class Record>
  void CheckTable(const std::string& table) {
    for (const Record& record : Master<Record>(table)) {
      _row = engine::Format("{0}.csv, id {1}", table, record.id);
      Check(record);
    }
  }

 private:
  void NeedFile(const std::string& file) { Require(_files.contains(file), "{0}: nothing makes {1}", _row, file); }
  void NeedPicture(const std::string& name) { NeedFile(name + std::string(engine::kPictureSuffix)); }

  void NeedModel(const std::string& name) {
    const std::string bundle = engine::ToLower(name);
    Require(_content.Files().Find(bundle, name + ".template.json"), "{0}: nothing makes the template {1}:{2}", _row,
            bundle, name);
  }

  void Check(const FoodParam& food) {
    NeedPicture(food.GetIconSpriteName());
    NeedModel(food.GetAssetName());
  }

  void Check(const InteriorParam& furniture) {
    NeedPicture(furniture.GetIconName());
    NeedModel(furniture.GetModelName());
  }

  template <class Toy>
  requires requires(const Toy& toy) { toy.durable; }
  void Check(const Toy& toy) {
    NeedPicture(toy.GetIconSpriteName());
    NeedModel(toy.GetModelName());
  }

  /// The wardrobe's own check looks for its models and materials on every breed.
  void Check(const IMasterAccesoryParam& garment) {
    NeedPicture(garment.GetIconName());
    NeedPicture(garment.GetGroupIconName());
  }

  std::set<std::string> _files;
  std::string _row;
};

BAKE_CHECK(ItemAssets) {
  ItemAudit audit(content);
  audit.CheckTable<FoodParam>("FoodParam");
  audit.CheckTable<ThrowToyParam>("ThrowToyParam");
  audit.CheckTable<DiscParam>("DiscParam");
  audit.CheckTable<FeatherParam>("FeatherParam");
  audit.CheckTable<InteriorParam>("InteriorParam");
  audit.CheckTable<DressParam>("DressParam");
  audit.CheckTable<SkirtParam>("SkirtParam");
  audit.CheckTable<HeadAccesoryParam>("HeadAccesoryParam");
  audit.CheckTable<GlassAccesoryParam>("GlassAccesoryParam");
  audit.CheckTable<NeckAccesoryParam>("NeckAccesoryParam");
  audit.CheckTable<BodyAccesoryParam>("BodyAccesoryParam");
  audit.RefuseFaults();
}

/// A food's pack and icon are named after what it is, so two foods of the same kind, ingredient, animal and grade
/// would both show the pack of the one that was made last.
BAKE_CHECK(FoodPacks) {
  TableAudit audit(content);
  std::map<std::string, int32_t> foodByPack;
  for (const FoodParam& food : audit.Master<FoodParam>("FoodParam")) {
    const auto [first, isNew] = foodByPack.emplace(food.GetAssetName(), food.id);
    audit.Require(isNew,
                  "FoodParam.csv, id {0}: it has the dryWet, materialType, targetAnimal and categoryId of id {1}, so "
                  "both would show the pack {2}; change one of them",
                  food.id, first->second, food.GetAssetName());
  }
  audit.RefuseFaults();
}

}  // namespace
}  // namespace bake
