/*
 * Plans one job per SVG file, which draws each picture in it to pixels and writes an image with a
 * JSON file of its shape beside it. The shape keeps the size before density is applied, so layout
 * does not depend on the resolution.
 */
#include "bake/interface/svg_document.h"
#include "bake/interface/svg_raster.h"
#include "bake/pipeline/plan.h"

namespace bake {
namespace {

using engine::Json;

constexpr int kLargestSide = 4096;

Json ToJson(const engine::SpriteShape& shape) {
  const auto sides = [](engine::Vec4 widths) { return Json::Array{widths[0], widths[1], widths[2], widths[3]}; };
  return Json::Members{{"size", Json::Array{shape.size.x, shape.size.y}},
                       {"outset", sides(shape.outset)},
                       {"border", sides(shape.border)},
                       {"tiled", shape.tiled}};
}

void BakeSprites(JobContext& job, const std::string& path) {
  for (const SvgPicture& picture : ReadSvgFile(job.Source(), path)) {
    // A picture without a name takes the file's.
    const std::string name = picture.name.empty() ? AssetNameOf(path) : picture.name;
    const engine::Vec4& outset = picture.shape.outset;
    // Outsets 0 and 2 widen x, 1 and 3 widen y. A size of 100 x 40 with outsets of 2 at density 2
    // gives 208 x 88 pixels.
    const engine::Int2 pixels =
        glm::round((picture.shape.size + engine::Vec2(outset[0] + outset[2], outset[1] + outset[3])) * picture.density);
    // Checked after rounding, so a side that rounds to 0 is refused before anything is drawn.
    if (std::min(pixels.x, pixels.y) < 1 || std::max(pixels.x, pixels.y) > kLargestSide) {
      Refuse("{0}: {1} would be {2} x {3} pixels", path, name, pixels.x, pixels.y);
    }
    const engine::Image image = OrRefuse(RasteriseSvg(picture.markup, pixels.x, pixels.y), path + ": " + name);
    job.WritePicture(BundleOf(path), name, image);
    job.WriteJson(BundleOf(path), name + std::string(engine::Sprite::kShapeSuffix), ToJson(picture.shape));
  }
}

}  // namespace

BAKE_RECIPE(Sprites) {
  for (const std::string& path : plan.Source().List("assets", ".svg")) {
    plan.Add(path, [path](JobContext& job) { BakeSprites(job, path); })
        .Reads({path, kSharedIcons, "tools/bake/interface"});
  }
}

}  // namespace bake
