#pragma once

#include <vector>

#include "engine/assets/data_asset.h"

namespace game {

/// A table: the rows of one record type, in the order of their source. A concrete table is a named subclass.
template <class T>
class ParamSO : public engine::DataAsset {
 public:
  using Record = T;

  void Declare(engine::Fields& fields) override { fields("_param", _param); }

  const std::vector<T>& Params() const { return _param; }
  virtual void AddParam(T record) { _param.push_back(std::move(record)); }
  void Clear() { _param.clear(); }

 protected:
  std::vector<T> _param;
};

}  // namespace game
