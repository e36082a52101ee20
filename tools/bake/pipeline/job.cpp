/*
 * Encodes what a job makes and adds it to the job's own output. The writers for JSON, pictures and
 * models each produce bytes and hand them to `Write`, the one place where the output grows.
 */
#include "bake/pipeline/job.h"

#include <webp/encode.h>

#include <new>

#include "engine/assets/image.h"
#include "engine/assets/model_data.h"

namespace bake {

void JobContext::Write(const std::string& bundle, const std::string& file, engine::Bytes bytes) {
  // The bytes are shared and constant, so they can be handed on without a copy and nobody can
  // change them.
  _output.Add(bundle, file, std::make_shared<const engine::Bytes>(std::move(bytes)));
}

void JobContext::WriteJson(const std::string& bundle, const std::string& file, const engine::Json& json) {
  Write(bundle, file, engine::ToBytes(json.Dump()));
}

void JobContext::WritePicture(const std::string& bundle, const std::string& name, const engine::Image& picture) {
  Write(bundle, name + std::string(engine::kPictureSuffix), engine::EncodeWebp(picture));
}

void JobContext::WriteLossyPicture(const std::string& bundle, const std::string& name, const engine::Image& picture) {
  constexpr int kQuality = 90;
  std::uint8_t* encoded = nullptr;
  // The encoder reads red, green, blue and alpha as one byte each, so `Pixel` must be laid out
  // that way. The fourth argument is the length of a row in bytes: 640 pixels of 4 bytes make
  // 2560.
  const size_t size = WebPEncodeRGBA(&picture.pixels.data()->r, picture.width, picture.height,
                                     picture.width * static_cast<int>(sizeof(engine::Pixel)), kQuality, &encoded);
  if (size == 0) throw std::bad_alloc();  // It fails only when memory runs out.
  // The encoder allocated this buffer itself, so it is copied and then given back through
  // `WebPFree`.
  engine::Bytes file(encoded, encoded + size);
  WebPFree(encoded);
  Write(bundle, name + std::string(engine::kPictureSuffix), std::move(file));
}

void JobContext::WriteModel(const std::string& bundle, const std::string& name, const engine::ModelData& model) {
  Write(bundle, name + ".glb", engine::EncodeGlb(model));
}

}  // namespace bake
