/*
 * Plans one job per font description, which copies the font's face files into the bundle, cut down
 * to the wanted characters if the description has a "keep". The job then writes the description
 * again with its faces pointing at the copies. Planning reads the same description beforehand,
 * since the files and folders it names are inputs of the job.
 */
#include <hb-subset.h>

#include <memory>

#include "bake/interface/font_characters.h"
#include "bake/pipeline/plan.h"
#include "engine/platform/files.h"
#include "engine/ui/text/font.h"

namespace bake {
namespace {

using Characters = std::set<char32_t>;

/// The face with only the glyphs of `characters`, and those that their shaping may turn them into.
engine::Bytes Subset(const engine::Bytes& file, const Characters& characters, const std::string& name) {
  // The blob refers to the bytes without copying them, so they must outlive every HarfBuzz object
  // made from it.
  const auto blobOf = [](const engine::Bytes& bytes) {
    return hb_blob_create(reinterpret_cast<const char*>(bytes.data()), static_cast<unsigned>(bytes.size()),
                          HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  };
  using Face = std::unique_ptr<hb_face_t, decltype(&hb_face_destroy)>;
  using Blob = std::unique_ptr<hb_blob_t, decltype(&hb_blob_destroy)>;
  using Input = std::unique_ptr<hb_subset_input_t, decltype(&hb_subset_input_destroy)>;
  const Blob whole(blobOf(file), hb_blob_destroy);
  // Index 0 takes the first face if the file is a collection.
  const Face face(hb_face_create(whole.get(), 0), hb_face_destroy);
  const Input input(hb_subset_input_create_or_fail(), hb_subset_input_destroy);
  if (!input) throw std::bad_alloc();
  hb_set_t* unicodes = hb_subset_input_unicode_set(input.get());
  for (const char32_t character : characters) hb_set_add(unicodes, character);

  const Face subset(hb_subset_or_fail(face.get(), input.get()), hb_face_destroy);
  if (!subset) Refuse("{0}: the characters to keep cannot be taken out of it", name);
  // This call returns a reference of its own, which the pointer must release.
  const Blob result(hb_face_reference_blob(subset.get()), hb_blob_destroy);
  unsigned length = 0;
  const char* data = hb_blob_get_data(result.get(), &length);
  if (length == 0) Refuse("{0}: the characters to keep cannot be taken out of it", name);
  // Copied out because the data belongs to the blob, which is released on return.
  return engine::Bytes(data, data + length);
}

/// The source names the system's font files; the bundle gets copies, so that the game needs none installed. A font
/// that says which characters it keeps gets copies with only their glyphs.
void BakeFont(JobContext& job, const std::string& path) {
  engine::Json font = job.Source().ReadJson(path);
  const bool whole = !font.Has("keep");
  // Gathered once and shared by the faces, since listing and reading the folders does not depend
  // on the face.
  const Characters characters = whole ? Characters{} : CharactersToKeep(job.Source(), font["keep"]);
  for (engine::Json& face : font.Edit("faces").EditItems()) {
    const std::string file = face["file"].AsString();
    const std::string name(engine::files::NameOf(file));
    const engine::Bytes bytes = job.Source().Read(file);
    job.Write(BundleOf(path), name, whole ? bytes : Subset(bytes, characters, name));
    // The source path becomes the bare file name under which the copy was just written.
    face.Set("file", name);
  }
  // An instruction to the bake, not to the game, so the written description goes without it.
  font.Remove("keep");
  job.WriteJson(BundleOf(path), std::string(engine::files::NameOf(path)), font);
}

}  // namespace

BAKE_RECIPE(Fonts) {
  for (const std::string& path : plan.Source().List("assets", engine::Font::kSuffix)) {
    Job& job = plan.Add(path, [path](JobContext& context) { BakeFont(context, path); });
    job.Reads({path, "tools/bake/interface"});
    const engine::Json font = plan.Source().ReadJson(path);
    for (const engine::Json& face : font["faces"].Items()) job.Reads({face["file"].AsString()});
    // Text in these folders decides which glyphs are kept, so a change there must bake the font
    // again.
    for (const engine::Json& folder : font["keep"]["writtenIn"].Items()) job.Reads({folder.AsString()});
  }
}

}  // namespace bake
