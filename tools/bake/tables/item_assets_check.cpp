// A row of an item table names its model, material and icons. Without them a shop would show a blank.

#include <set>

#include "bake/pipeline/checks.h"
#include "bake/tables/csv.h"
#include "bake/tables/table_audit.h"
#include "engine/core/strings.h"
#include "game/content/master/clothing_params.h"

namespace bake {
namespace {

using namespace game;

constexpr const char* kClothedBreeds[] = {"shiba", "chihuahua", "toypoodle", "labrador", "bulldog", "shepherd"};

class ItemAudit : public TableAudit {
 public:
  ItemAudit(const Content& content, const Sources& sources) : TableAudit(content) {
    for (const auto& [bundle, files] : content.Files().Bundles()) {
      if (bundle.starts_with('_')) continue;
      for (const auto& [name, bytes] : files) _files.insert(name);
    }
    for (const std::string& path : sources.List("assets/tables/master", ".csv")) {
      if (!CsvTable::Read(sources, path).Setting("unchecked").empty()) _unchecked.insert(AssetNameOf(path));
    }
  }

  template <class Record>
  void CheckTable(const std::string& table) {
    if (_unchecked.contains(table)) return;
    for (const Record& record : Master<Record>(table)) {
      _row = engine::Format("{0}.csv, id {1}", table, record.id);
      Check(record);
    }
  }

 private:
  void NeedFile(const std::string& file) { Require(_files.contains(file), "{0}: nothing makes {1}", _row, file); }
  void NeedPicture(const std::string& name) { NeedFile(name + ".png"); }

  void NeedModel(const std::string& name) {
    const std::string bundle = engine::ToLower(name);
    Require(_content.Files().Find(bundle, name + ".template.json"), "{0}: nothing makes the template {1}:{2}", _row, bundle, name);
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

  void Check(const IMasterAccesoryParam& garment) {
    NeedPicture(garment.GetIconName());
    NeedPicture(garment.GetGroupIconName());
    NeedFile(garment.GetMaterialName() + ".material.json");
    for (const char* breed : kClothedBreeds) {
      NeedFile(garment.GetModelName(breed) + ".template.json");
      if (!garment.IsSkin()) break;
    }
  }

  std::set<std::string> _files;
  std::set<std::string> _unchecked;
  std::string _row;
};

BAKE_CHECK(ItemAssets) {
  ItemAudit audit(content, sources);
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

}  // namespace
}  // namespace bake
