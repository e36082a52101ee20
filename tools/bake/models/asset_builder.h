#pragma once

#include <string>

#include "bake/models/language/interpreter.h"
#include "bake/pipeline/job.h"

namespace bake::shapes {

/// Runs the top of a shape list, where each word writes an asset into a bundle.
class AssetBuilder final : public Builder {
 public:
  AssetBuilder(Interpreter& interpreter, JobContext& job) : _interpreter(interpreter), _job(job) {}

  /// The templates, scenes and icons that were asked for, which later jobs make: see `orders.h`.
  const engine::Json& Orders() const { return _orders; }

  bool Build(Call& call) override;
  void Group(Call&, const std::function<void()>& body) override { body(); }

 private:
  struct Address {
    std::string bundle;
    std::string name;
  };

  /// "bundle:Name" says where it goes; otherwise it joins the model that it is declared in, or else the bundle of its
  /// own name in lower case.
  Address AddressOf(const Call& call) const;

  void WriteModel(Call& call);
  void WritePicture(Call& call);
  void WriteMaterial(Call& call);
  void Order(Call& call);

  Interpreter& _interpreter;
  JobContext& _job;
  engine::Json _orders = engine::Json::Array();
  std::string _modelBundle;  ///< Set while a model is being built.
};

}  // namespace bake::shapes
