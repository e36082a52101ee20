/*
 * Reads the clothing tables into one flat list and tells, for a given breed, which template and
 * masks each item uses. An item holds its record through the shared base pointer, so the mask
 * methods find its slot again by dynamic_cast. ReadWardrobe reads baked JSON, so a job that calls
 * it must run after the jobs named by WardrobeTableJobs.
 */
#include "bake/clothes/wardrobe.h"

#include "engine/core/strings.h"

namespace bake {
namespace {

template <class Record>
size_t MaterialPlaceOf(const Record&) {
  return 0;
}

// A plain function beats the template above for an exact match. That holds only while the record
// has its concrete type, as in ReadTable; through the base pointer it would get 0.
size_t MaterialPlaceOf(const game::GlassAccesoryParam& glasses) {
  return glasses.type == game::GlassAccesoryType::Nose || glasses.design == "heart" ? 0 : 1;
}

template <class Record>
void ReadTable(const Product& files, const std::string& table, const char* mount, std::vector<WardrobeItem>& items) {
  std::vector<Record> records;
  OrRefuse(engine::ReadFields(files.ReadJson("master", table + ".data.json")["_param"], records), table);
  for (const Record& record : records) {
    // The record is copied to the heap, so items outlive `records`, and copies of an item share
    // it.
    items.push_back({std::make_shared<Record>(record), table, mount, MaterialPlaceOf(record)});
  }
}

}  // namespace

std::string WardrobeItem::ModelFor(const Breed& breed) const {
  const std::string model = record->GetModelName(breed.clothName);
  // A rigid "acc_cap" becomes "acc_cap:acc_cap".
  return record->IsSkin() ? breed.Reference(model) : engine::ToLower(model) + ":" + model;
}

std::string WardrobeItem::FurMaskFor(const Breed& breed) const {
  // Dresses name their masks by dressName, hats and neck pieces by clothName.
  if (const auto* dress = dynamic_cast<const game::DressParam*>(record.get()))
    return dress->GetFurMaskName(breed.dressName);
  if (const auto* hat = dynamic_cast<const game::HeadAccesoryParam*>(record.get())) {
    return hat->GetFurMaskName(breed.clothName).value_or("");
  }
  return dynamic_cast<const game::NeckAccesoryParam*>(record.get()) ? "acc_" + breed.clothName + "_accmask_neck" : "";
}

std::string WardrobeItem::BodyMaskFor(const Breed& breed) const {
  const auto* dress = dynamic_cast<const game::DressParam*>(record.get());
  return dress ? dress->GetBodyMaskName(breed.dressName) : "";
}

std::vector<std::string> WardrobeTableJobs() {
  std::vector<std::string> jobs;
  for (const char* slot : {"Dress", "Skirt", "HeadAccesory", "GlassAccesory", "NeckAccesory", "BodyAccesory"}) {
    // The slots here must keep in step with the tables that ReadWardrobe reads.
    jobs.push_back(engine::Format("table assets/tables/master/{0}Param.csv", slot));
  }
  return jobs;
}

// Items keep this table order and, within it, row order; the icon job relies on it to find a
// design's first colour.
std::vector<WardrobeItem> ReadWardrobe(const Product& files) {
  std::vector<WardrobeItem> items;
  ReadTable<game::DressParam>(files, "DressParam", "", items);
  ReadTable<game::SkirtParam>(files, "SkirtParam", "", items);
  ReadTable<game::HeadAccesoryParam>(files, "HeadAccesoryParam", "HeadMount", items);
  ReadTable<game::GlassAccesoryParam>(files, "GlassAccesoryParam", "GlassMount", items);
  ReadTable<game::NeckAccesoryParam>(files, "NeckAccesoryParam", "NeckMount", items);
  ReadTable<game::BodyAccesoryParam>(files, "BodyAccesoryParam", "BackMount", items);
  return items;
}

}  // namespace bake
