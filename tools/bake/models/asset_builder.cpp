/*
 * Turns the top statements of a shape list into assets. Models, pictures and materials are written
 * through the job at once, while templates, scenes and icons are only noted as orders. All share
 * one rule for which bundle and name an asset gets.
 */
#include "bake/models/asset_builder.h"

#include "bake/interface/svg_raster.h"
#include "bake/models/model_builder.h"
#include "bake/models/picture_builder.h"
#include "engine/core/strings.h"

namespace bake::shapes {
namespace {

engine::Json ToJson(const Value& value) {
  if (value.kind != Value::Kind::Numbers) return value.ToText();
  if (value.numbers.size() == 1) return value.Number();
  return engine::Json::Array(value.numbers.begin(), value.numbers.end());
}

}  // namespace

bool AssetBuilder::Build(Call& call) {
  if (call.Word() == "model") {
    WriteModel(call);
  } else if (call.Word() == "picture") {
    WritePicture(call);
  } else if (call.Word() == "material") {
    WriteMaterial(call);
  } else if (call.Word() == "template" || call.Word() == "scene" || call.Word() == "icon") {
    Order(call);
  } else {
    // Tells the caller that the word is not one of these.
    return false;
  }
  return true;
}

AssetBuilder::Address AssetBuilder::AddressOf(const Call& call) const {
  const std::string text = call[0].ToText();
  // "kit:Chair" gives bundle "kit" and name "Chair". Plain "Chair" goes to the bundle of the model
  // being built, or to "chair" outside one.
  if (const std::size_t colon = text.find(':'); colon != text.npos)
    return {text.substr(0, colon), text.substr(colon + 1)};
  return {_modelBundle.empty() ? engine::ToLower(text) : _modelBundle, text};
}

void AssetBuilder::WriteModel(Call& call) {
  const Address address = AddressOf(call);
  // Set before the body runs, because ModelBuilder receives this builder too and assets declared
  // inside must find the bundle. The outer value returns afterwards, so models can nest.
  const std::string outerBundle = std::exchange(_modelBundle, address.bundle);
  _interpreter.Variables().Seed(address.name);
  const engine::ModelData model = ModelBuilder(_interpreter, *this).BuildModel(call);
  _job.WriteModel(address.bundle, address.name, model);
  _modelBundle = outerBundle;
}

void AssetBuilder::WritePicture(Call& call) {
  const Address address = AddressOf(call);
  const Vec2 size = ToVec2(call[1]);
  const glm::ivec2 pixels(ToVec2(call.Take("pixels").value_or(call[1])));
  const glm::bvec2 wraps(ToVec2(call.Take("wraps").value_or(0.0f)));
  _interpreter.Variables().Seed(address.name);
  const std::string document = PictureBuilder(_interpreter).BuildDocument(call.Body(), size, wraps);
  const auto image = RasteriseSvg(document, pixels.x, pixels.y);
  if (!image) throw ShapeError(image.Message());
  _job.WritePicture(address.bundle, address.name, *image);
}

void AssetBuilder::WriteMaterial(Call& call) {
  const Address address = AddressOf(call);
  engine::Json material;
  // Taken first, or TakeRest would list the shader among the properties.
  material.Set("shader", call.Text("shader", "Lit"));
  for (const auto& [key, value] : call.TakeRest()) material.Edit("properties").Set(key, ToJson(value));
  _job.WriteJson(address.bundle, address.name + ".material.json", material);
}

void AssetBuilder::Order(Call& call) {
  const Address address = AddressOf(call);
  engine::Json order = engine::Json::Members{{"kind", call.Word()}, {"bundle", address.bundle}, {"name", address.name}};
  order.Set("from", call[1].ToText());
  // Whatever keys remain are passed on unchecked; without any, the order has no "with".
  for (const auto& [key, value] : call.TakeRest()) order.Edit("with").Set(key, ToJson(value));
  _orders.Append(std::move(order));
}

}  // namespace bake::shapes
