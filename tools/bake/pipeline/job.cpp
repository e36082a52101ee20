#include "bake/pipeline/job.h"

namespace bake {

void JobContext::Write(const std::string& bundle, const std::string& file, engine::Bytes bytes) {
  _output.Add(bundle, file, std::make_shared<const engine::Bytes>(std::move(bytes)));
}

void JobContext::WriteJson(const std::string& bundle, const std::string& file, const engine::Json& json) {
  Write(bundle, file, engine::ToBytes(json.Dump()));
}

}  // namespace bake
