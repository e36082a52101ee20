#pragma once

#include "engine/assets/data_asset.h"
#include "game/care/touch/tables/named_rows.h"

namespace game {

struct HumorParameterRow {
  void Declare(engine::Fields& fields);
  HumorParameterRow operator+(const HumorParameterRow& other) const { return {Name, Amount + other.Amount}; }

  std::string Name;  ///< Of a bone, or of a humor point.
  float Amount = 0;  ///< For one stroke or tickle; 100 make a reward. May be negative.
};

/// How much a pet enjoys each spot. The hand is on whichever spot is nearest, and a stroke must stay on one, so spots
/// have to lie well apart.
class TouchCommunicationHumorTable final : public engine::DataAsset, public NamedRows<HumorParameterRow> {
 public:
  using ParameterImpl = HumorParameterRow;

  void Declare(engine::Fields& fields) override;

  const std::vector<ParameterImpl>& GetParameter() const { return _rows; }
  void ChangeAmount(std::string_view name, float amount);
};

struct HumorTargetRow {
  void Declare(engine::Fields& fields);

  std::string Name;
  bool Used = true;
};

/// Which bones get a row when a humor table is rebuilt.
class TouchCommunicationHumorTarget final : public engine::DataAsset, public NamedRows<HumorTargetRow> {
 public:
  using TargetSelectImpl = HumorTargetRow;

  void Declare(engine::Fields& fields) override;

  const std::vector<TargetSelectImpl>& GetTargetSelect() const { return _rows; }
  void ChangeUse(std::string_view name, bool used);
  /// True for a name that is not listed.
  bool IsUseSelect(std::string_view name) const;
};

}  // namespace game
