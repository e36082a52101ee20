#include <algorithm>

#include "bake/pipeline/plan.h"
#include "bake/tables/table_baker.h"

namespace bake {
namespace {

constexpr char kCode[] = "tools/bake/tables";
constexpr char kTextFolder[] = "assets/texts";

void Write(JobContext& job, const std::string& bundle, const TableAsset& asset) {
  job.WriteJson(bundle, asset.name + ".data.json", asset.json);
}

/// The texts ship twice: with the program, for the screens before the first download, and as downloaded content, which
/// replaces them and can be corrected without a new program.
void BakeTexts(JobContext& job) {
  std::vector<CsvTable> files;
  for (const std::string& path : job.Source().List(kTextFolder, ".csv"))
    files.push_back(CsvTable::Read(job.Source(), path));
  const TableAsset texts = MergeTexts(files);
  Write(job, "text_param", texts);
  Write(job, "built_in_text_param", texts);
}

BAKE_RECIPE(Tables) {
  plan.Add("texts", BakeTexts).Reads({kTextFolder, kCode});
  for (const std::string& path : plan.Source().List("assets", ".csv")) {
    if (path.starts_with(kTextFolder)) continue;
    const auto bakeTable = [path](JobContext& job) {
      const CsvTable table = CsvTable::Read(job.Source(), path);
      // Other recipes read such files as their own input.
      if (table.Setting("type") == "none") return;
      const std::string bundle = table.Setting("bundle");
      for (const TableAsset& asset : BakeTable(table)) Write(job, bundle.empty() ? BundleOf(path) : bundle, asset);
    };
    plan.Add("table " + path, bakeTable).Reads({path, kCode});
  }
}

}  // namespace
}  // namespace bake
