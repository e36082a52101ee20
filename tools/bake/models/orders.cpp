/*
 * Passes work from the job that bakes a shape list to the jobs that finish it, through a JSON file
 * of orders. `WriteOrders` must have run for a list before either fill function reads it back.
 * Both walk the same orders, and the kind "icon" decides which of them handles an entry.
 */
#include "bake/models/orders.h"

#include "bake/icons/studio.h"
#include "bake/pipeline/content.h"
#include "bake/templates/flatten.h"
#include "engine/core/strings.h"

namespace bake::shapes {
namespace {

using engine::Json;

constexpr const char* kOrdersBundle = "_shape_orders";

// Flattens the path into one file name: "assets/a/b.shapes" becomes "assets a b.shapes.orders".
// Writer and readers share it, so they can't drift apart.
std::string OrdersFileOf(const std::string& listPath) { return engine::ReplaceAll(listPath, "/", " ") + ".orders"; }

Json ReadOrders(const JobContext& job, const std::string& listPath) {
  return job.Inputs().ReadJson(kOrdersBundle, OrdersFileOf(listPath));
}

}  // namespace

void WriteOrders(JobContext& job, const std::string& listPath, const Json& orders) {
  job.WriteJson(kOrdersBundle, OrdersFileOf(listPath), orders);
}

void FillTemplateOrders(JobContext& job, const std::string& listPath) {
  const Json orders = ReadOrders(job, listPath);
  for (const Json& order : orders.Items()) {
    if (order["kind"] == "icon") continue;
    const std::string& bundle = order["bundle"].AsString();
    job.WriteJson(bundle, engine::Format("{0}.{1}.json", order["name"].AsString(), order["kind"].AsString()),
                  FlattenUse(order["from"], order["with"], bundle, job.Source()));
  }
}

void FillIconOrders(JobContext& job, const std::string& listPath) {
  const Json orders = ReadOrders(job, listPath);
  // Made at the first icon, so a list without icons never pays for it. It outlives the last
  // `ClearStage`.
  std::optional<Content> content;
  for (const Json& order : orders.Items()) {
    if (order["kind"] != "icon") continue;
    if (!content) content.emplace(job.Inputs());
    const std::string& name = order["name"].AsString();
    Shot shot;
    // Without "with", the shot keeps its defaults.
    if (order.Has("with")) OrRefuse(engine::ReadFields(order["with"], shot), name);
    // Clears what the previous icon staged, so that no subject shows up in the next picture.
    ClearStage();
    const engine::Image icon = RenderIcon(StageSubject(order["from"].AsString()), shot);
    job.WritePicture(order["bundle"].AsString(), name, icon);
  }
  ClearStage();
}

}  // namespace bake::shapes
