#include "bake/pipeline/job.h"

#include "engine/assets/image.h"
#include "engine/assets/model_data.h"

namespace bake {

void JobContext::Write(const std::string& bundle, const std::string& file, engine::Bytes bytes) {
  _output.Add(bundle, file, std::make_shared<const engine::Bytes>(std::move(bytes)));
}

void JobContext::WriteJson(const std::string& bundle, const std::string& file, const engine::Json& json) {
  Write(bundle, file, engine::ToBytes(json.Dump()));
}

void JobContext::WritePicture(const std::string& bundle, const std::string& name, const engine::Image& picture) {
  Write(bundle, name + std::string(engine::kPictureSuffix), engine::EncodeWebp(picture));
}

void JobContext::WriteModel(const std::string& bundle, const std::string& name, const engine::ModelData& model) {
  Write(bundle, name + ".glb", engine::EncodeGlb(model));
}

}  // namespace bake
