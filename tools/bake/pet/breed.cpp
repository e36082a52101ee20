/*
 * Binds the keys of a breed record to the structs of `Breed`, then completes and checks the record
 * before a painter sees it. The `Declare` methods tell required keys from those whose fields have
 * defaults. `LoadBreed` reads the record, derives the names and the coat count that were left out,
 * and refuses colours that `CoatPainter` could not paint. The naming helpers build on the
 * completed fields, so they belong after loading.
 */
#include "bake/pet/breed.h"

#include "bake/pipeline/sources.h"
#include "engine/core/strings.h"

namespace bake {

void CoatLayer::Declare(engine::Fields& f) {
  f.Required("on", on);
  f.Required("tone", tone);
  f("strength", strength);
}

void Coat::Declare(engine::Fields& f) {
  f.Required("name", name);
  f("layers", layers);
  f.Required("shades", shades);
}

void Breed::Body::Declare(engine::Fields& f) {
  f("legs", legs);
  f("length", length);
  f("girth", girth);
  f("chest", chest);
  f("limb", limb);
  f("neck", neck);
  f("ruff", ruff);
}

void Breed::Lump::Declare(engine::Fields& f) {
  f.Required("at", at);
  f.Required("radii", radii);
  f("blend", blend);
}

void Breed::Head::Declare(engine::Fields& f) {
  f("scale", scale);
  f("skull", skull);
  f("cheek", cheek);
  f("lumps", lumps);
}

void Breed::Muzzle::Declare(engine::Fields& f) {
  f("length", length);
  f("lift", lift);
  f("width", width);
  f("jowl", jowl);
  f("arch", arch);
  f("nose", nose);
  f("noseColor", noseColor);
  f("lipColor", lipColor);
  f("lip", lip);
  f("whiskers", whiskers);
}

void Breed::Eye::Declare(engine::Fields& f) {
  f("radius", radius);
  f("at", at);
  f("slant", slant);
  f("pupil", pupil);
  f("iris", iris);
}

void Breed::Ear::Declare(engine::Fields& f) {
  f("drop", drop);
  f("root", root);
  f("length", length);
  f("width", width);
  f("angles", angles);
  f("thickness", thickness);
  f("fold", fold);
}

void Breed::Tail::Declare(engine::Fields& f) {
  f("length", length);
  f("lift", lift);
  f("curl", curl);
  f("sweep", sweep);
  f("radius", radius);
  f("pompon", pompon);
}

void Breed::Fur::Declare(engine::Fields& f) {
  f("body", body);
  f("ears", ears);
  f("tail", tail);
  f("curls", curls);
}

void Breed::Declare(engine::Fields& f) {
  f.Required("name", name);
  f("isCat", isCat);
  f.Required("type", type);
  f("fullName", fullName);
  f("clothName", clothName);
  f("dressName", dressName);
  f("size", size);
  f("body", body);
  f("head", head);
  f("muzzle", muzzle);
  f("eye", eye);
  f("ear", ear);
  f("tail", tail);
  f("fur", fur);
  f.Required("coats", coats);
  f("coatCount", coatCount);
}

// Coats with 2, 3 and 1 shades give 6, so the authored coats are numbered 0 to 5. `LoadBreed`
// takes this as both the default and the lower limit of `coatCount`.
int Breed::AuthoredShades() const {
  int count = 0;
  for (const Coat& coat : coats) count += static_cast<int>(coat.shades.size());
  return count;
}

std::string Breed::BundleOf(const std::string& asset) const { return engine::ToLower(Kind() + "/" + asset); }

std::string Breed::CoatName(int number) const { return engine::Format("{0}_Dif{1:d4}", name, number); }

Breed LoadBreed(const Sources& sources, const std::string& path) {
  Breed breed = sources.ReadRecord<Breed>(path);
  if (breed.fullName.empty()) breed.fullName = breed.name;
  // This must precede the fallback for `dressName`, which copies the result. With only the name
  // "Shiba" given, both become "shiba", while `fullName` keeps the capital.
  if (breed.clothName.empty()) breed.clothName = engine::ToLower(breed.name);
  if (breed.dressName.empty()) breed.dressName = breed.clothName;

  if (breed.coats.size() < 2 || breed.coats.size() > 4) Refuse("{0}: coats: the kennel offers 2 to 4 colours", path);
  for (const Coat& coat : breed.coats) {
    for (const Palette& shade : coat.shades) {
      // `CoatPainter::Paint` fetches the ground and each layer's tone with `at`, which throws on a
      // missing key without naming the breed's file. "ear" is not demanded, since the painter has
      // a colour to fall back on.
      if (!shade.contains("ground")) Refuse("{0}: a shade of {1} lacks the tone ground", path, coat.name);
      for (const CoatLayer& layer : coat.layers) {
        if (!shade.contains(layer.tone)) Refuse("{0}: a shade of {1} lacks the tone {2}", path, coat.name, layer.tone);
      }
    }
  }
  // Zero means not set, and has to be replaced before the comparison below, which would refuse it.
  // With 6 authored shades, 0 becomes 6, 8 stays, and 5 is refused.
  if (breed.coatCount == 0) breed.coatCount = breed.AuthoredShades();
  if (breed.coatCount < breed.AuthoredShades()) Refuse("{0}: coatCount: fewer than the coats' shades", path);
  return breed;
}

}  // namespace bake
