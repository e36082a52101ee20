#include "bake/pet/coat_painter.h"
#include "bake/pet/pet_model.h"
#include "bake/pipeline/plan.h"
#include "engine/core/strings.h"
#include "engine/render/shader_source.h"

namespace bake {
namespace {

using engine::Json;
using Members = Json::Members;

constexpr const char* kShaderFolder = "assets/pets/pet_shaders";
constexpr const char* kFurShader = "DogFur";

/// Reads what the fur's shader states about its shells, with the shaders that it includes from beside it.
FurShells ReadFurShells(const Sources& sources) {
  std::vector<std::unique_ptr<engine::ShaderSource>> included;
  engine::ShaderSource::Includes find = [&](const std::string& name) -> const engine::ShaderSource* {
    const std::string path = std::string(kShaderFolder) + "/" + name + ".shader";
    if (!sources.Exists(path)) return nullptr;
    auto parsed = engine::ShaderSource::Parse(sources.ReadText(path), find);
    if (!parsed) return nullptr;
    return included.emplace_back(std::make_unique<engine::ShaderSource>(std::move(*parsed))).get();
  };
  const std::string path = std::string(kShaderFolder) + "/" + kFurShader + ".shader";
  const auto fur = OrRefuse(engine::ShaderSource::Parse(sources.ReadText(path), find), path);
  return {.bareHair = fur.bareHair};
}

/// The shades beyond the kennel's are painted smaller and kept less exactly: only the developer's tools show them.
constexpr int kSteppedCoatSize = 384;
constexpr const char* kSteppedCoatsBundle = "devtools_coats";

/// Every tone of a kennel's shade made lighter or darker and warmer or cooler, by an amount that grows with `step`.
Palette SteppedShade(const Palette& shade, int step) {
  const float sign = step % 2 == 1 ? -1.f : 1.f;
  const float light = 1 + sign * 0.06f * static_cast<float>((step + 1) / 2);
  const float warm = 0.03f * static_cast<float>(step % 3 - 1);
  Palette stepped;
  for (const auto& [tone, color] : shade) {
    stepped[tone] = glm::clamp(color * light * Vec3(1 + warm, 1, 1 - warm), Vec3(0), Vec3(1));
  }
  return stepped;
}

void WriteCoats(JobContext& job, const Body& body) {
  const Breed& breed = body.sculpt.breed();
  CoatPainter painter(body);
  Json::Array colorList;
  int number = 0;
  std::vector<std::pair<const Coat*, const Palette*>> shades;
  for (const Coat& coat : breed.coats) {
    Json::Array numbers;
    for (const Palette& shade : coat.shades) {
      const std::string name = breed.CoatName(number);
      job.WritePicture(breed.BundleOf(name), name, painter.Paint(coat, shade));
      shades.emplace_back(&coat, &shade);
      numbers.emplace_back(number++);
    }
    colorList.emplace_back(Members{{"_name", coat.name}, {"colors", numbers}});
  }
  // The colour setting lists the kennel's shades alone; the stepped ones follow them, each from the next kennel's
  // shade in turn, one step further round by round.
  // They reach only the developer's tools, which ask for the list of them and so get what it names, with a map of
  // where dirt sticks that their prototype's coat tries.
  if (number < breed.coatCount) {
    CoatPainter small(body, kSteppedCoatSize);
    const int authored = number;
    Json::Array stepped;
    for (; number < breed.coatCount; ++number) {
      const int extra = number - authored;
      const auto& [coat, shade] = shades[extra % authored];
      const std::string name = breed.CoatName(number);
      job.WriteLossyPicture(breed.BundleOf(name), name, small.Paint(*coat, SteppedShade(*shade, extra / authored + 1)));
      stepped.emplace_back(breed.Reference(name));
    }
    job.WritePicture(kSteppedCoatsBundle, breed.name + "_DirtyMap", small.PaintDirt());
    job.WriteJson(kSteppedCoatsBundle, breed.name + "_SteppedCoats.data.json",
                  Members{{"type", "SteppedCoats"},
                          {"_animal", breed.Kind()},
                          {"_animalType", breed.type},
                          {"_first", authored},
                          {"_coats", stepped}});
  }
  const std::string bundle = breed.BundleOf(engine::ReplaceAll(breed.fullName, " ", "_") + "_color_setting");
  job.WriteJson(bundle, engine::ReplaceAll(breed.fullName, " ", "") + "ColorSetting.data.json",
                Members{{"type", "AnimalColorSetting"},
                        {"_animal", breed.Kind()},
                        {"_animalType", breed.type},
                        {"_colorList", colorList}});
}

void WriteMaterials(JobContext& job, const Breed& breed) {
  const auto write = [&](const char* role, const std::string& shader, Members properties, Json::Array others = {}) {
    job.WriteJson(
        breed.BundleOf(breed.ModelName()), breed.name + role + ".material.json",
        Members{{"shader", "pet_shaders:" + shader}, {"properties", std::move(properties)}, {"otherShaders", others}});
  };
  const std::string firstCoat = breed.Reference(breed.CoatName(0));
  const Breed::Eye& eye = breed.eye;
  write("_Base", "DogBody", {{"_MainTex", firstCoat}}, {"pet_shaders:DogBodyDither"});
  write("_Fur", kFurShader, {{"_MainTex", firstCoat}});
  write("_Eye", "DogEye",
        {{"_Iris", Json::Array{eye.iris.r, eye.iris.g, eye.iris.b, 1}},
         {"_Pupil", Json::Array{eye.pupil.x, eye.pupil.y}}});
}

void BakeBreed(JobContext& job, const std::string& path) {
  const Breed breed = LoadBreed(job.Source(), path);
  const Sculpt sculpt(breed);
  const Body body(sculpt);
  job.WriteModel(breed.BundleOf(breed.ModelName()), breed.name + "_Model", PetModel(body, ReadFurShells(job.Source())));
  if (breed.OwnsClothes())
    job.WriteModel(breed.BundleOf(breed.CollisionName()), breed.CollisionName(), CollisionModel(breed));
  WriteMaterials(job, breed);
  WriteCoats(job, body);
}

}  // namespace

BAKE_RECIPE(Pets) {
  for (const std::string& path : plan.Source().List(kBreedFolder, ".json")) {
    plan.Add("pet/" + AssetNameOf(path), [path](JobContext& job) { BakeBreed(job, path); })
        .Reads({path, kShaderFolder, "tools/bake/pet", "tools/bake/geometry"});
  }
}

}  // namespace bake
