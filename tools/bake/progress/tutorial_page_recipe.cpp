#include <algorithm>

#include "bake/interface/svg_document.h"
#include "bake/interface/svg_raster.h"
#include "bake/pipeline/plan.h"
#include "bake/tables/csv.h"
#include "bake/templates/flatten.h"
#include "engine/scene/template.h"

namespace bake {
namespace {

using engine::Json;

constexpr char kTable[] = "assets/tables/tutorial_param/TutorialParam.csv";
constexpr char kPictures[] = "assets/tutorials/_tutorial_pages/pages.svg";

/// "2 / 3", or null for a tutorial's only page.
Json PageNumber(const CsvTable& table, const CsvTable::Row& page) {
  int number = 0;
  int count = 0;
  for (const CsvTable::Row& row : table.Rows()) {
    if (table.Cell(row, "type") == table.Cell(page, "type")) ++count;
    if (&row == &page) number = count;
  }
  return count > 1 ? Json(engine::Format("{0} / {1}", number, count)) : Json();
}

engine::Image Rasterise(const SvgPicture& picture) {
  const engine::Int2 pixels(picture.shape.size * picture.density);
  return OrRefuse(RasteriseSvg(picture.markup, pixels.x, pixels.y), picture.name);
}

/// A page is a layout in the bundle of its name, and a picture in one bundle for each language. The pictures hold no
/// words, so the languages share them. A page where the pet shows has a second picture, the symbol of its name and
/// "_cat", which the layout's own bundle holds and shows to a cat's owner.
void BakePages(JobContext& job) {
  const Sources& sources = job.Source();
  const CsvTable table = CsvTable::Read(sources, kTable);
  const std::vector<SvgPicture> pictures = ReadSvgFile(sources, kPictures);

  for (const CsvTable::Row& row : table.Rows()) {
    const std::string& name = table.Cell(row, "image");
    const auto picture = std::ranges::find(pictures, name, &SvgPicture::name);
    if (picture == pictures.end()) Refuse("{0}: {1} has no symbol {2}", table.Where(row), kPictures, name);
    const engine::Image image = Rasterise(*picture);
    for (const char* language : {"en", "jp"}) job.WritePicture(name + language, name, image);

    Json cat;
    const std::string catName = name + "_cat";
    if (const auto catPicture = std::ranges::find(pictures, catName, &SvgPicture::name); catPicture != pictures.end()) {
      job.WritePicture(name, catName, Rasterise(*catPicture));
      cat = catName;
    }
    const Json parameters = Json::Members{{"number", PageNumber(table, row)}, {"cat", cat}};
    job.WriteJson(name, name + std::string(engine::Template::kSuffix),
                  FlattenUse("ui_tutorial:Page", parameters, name, sources));
  }
}

}  // namespace

BAKE_RECIPE(TutorialPages) {
  plan.Add(kPictures + std::string(" pages"), BakePages)
      .Reads({kTable, kPictures, "assets/kit", "assets/screens/ui_tutorial", "tools/bake/interface",
              "tools/bake/progress"});
}

}  // namespace bake
