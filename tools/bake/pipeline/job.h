#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "bake/pipeline/product.h"
#include "bake/pipeline/sources.h"

namespace engine {
struct Image;
struct ModelData;
}  // namespace engine

namespace bake {

/// What a running job reads and writes.
class JobContext {
 public:
  JobContext(const Sources& sources, const Product& inputs) : _sources(sources), _inputs(inputs) {}

  const Sources& Source() const { return _sources; }
  /// What the jobs named in `Job::After` wrote, and the jobs before those.
  const Product& Inputs() const { return _inputs; }

  /// `file` is the asset's name with the ending of its kind. A bundle whose name begins with "_" is never shipped: it
  /// carries things from one job to a later one.
  void Write(const std::string& bundle, const std::string& file, engine::Bytes bytes);
  void WriteJson(const std::string& bundle, const std::string& file, const engine::Json& json);
  /// These take the asset's name, and add the ending of its kind.
  void WritePicture(const std::string& bundle, const std::string& name, const engine::Image& picture);
  /// For a picture that only the developer's tools show, where a few times smaller matters more than every bit.
  void WriteLossyPicture(const std::string& bundle, const std::string& name, const engine::Image& picture);
  void WriteModel(const std::string& bundle, const std::string& name, const engine::ModelData& model);

  const Product& Output() const { return _output; }

 private:
  const Sources& _sources;
  const Product& _inputs;
  Product _output;
};

/// One piece of work. It runs again only when something that it names has changed, so it must name all that it
/// depends on, the folder of its own code included, and must give the same bytes every time.
struct Job {
  /// Files or folders, of content and of code.
  Job& Reads(std::initializer_list<std::string> paths) {
    sources.insert(sources.end(), paths);
    return *this;
  }

  /// Anything else that the output depends on, such as the one row of a table that the job bakes.
  Job& Key(std::string_view text) {
    key.append(text).append("\n");
    return *this;
  }

  /// Another job, whose output this one reads. A name that ends in "*" means all that begin so.
  Job& After(std::string job) {
    earlier.push_back(std::move(job));
    return *this;
  }

  /// For a job that creates nodes or draws.
  Job& OnMainThread() {
    needsMainThread = true;
    return *this;
  }

  std::string name;
  std::function<void(JobContext&)> run;
  std::vector<std::string> sources;
  std::string key;
  std::vector<std::string> earlier;
  bool needsMainThread = false;
};

}  // namespace bake
