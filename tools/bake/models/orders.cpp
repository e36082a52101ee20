#include "bake/models/orders.h"

#include "bake/icons/icon.h"
#include "bake/pipeline/content.h"
#include "bake/templates/flatten.h"
#include "engine/core/strings.h"
#include "engine/render/graphics_context.h"

namespace bake::shapes {
namespace {

using engine::Json;

constexpr const char* kOrdersBundle = "_shape_orders";

std::string OrdersFileOf(const std::string& listPath) { return engine::ReplaceAll(listPath, "/", " ") + ".orders"; }

Json ReadOrders(const JobContext& job, const std::string& listPath) {
  return job.Inputs().ReadJson(kOrdersBundle, OrdersFileOf(listPath));
}

/// A shot that may also name where the camera stands, for a picture from inside a room.
struct IconShot : Shot {
  void Declare(engine::Fields& fields) {
    Shot::Declare(fields);
    fields("eye", eye);
    fields("at", at);
  }

  std::optional<engine::Vec3> eye;
  engine::Vec3 at{0.0f};
};

engine::Image Take(const IconShot& shot, engine::Node& subject) {
  if (!shot.eye) return RenderIcon(subject, shot);
  constexpr float kNearClip = 0.05f;
  OrRefuse(engine::OpenGraphics(), "icons");
  engine::Camera& camera = SetUpCamera(subject, shot);
  camera.nearClip = kNearClip;
  camera.studioLight = false;
  camera.GetNode().SetPosition(*shot.eye);
  camera.GetNode().SetRotation(engine::LookRotation(shot.at - *shot.eye));
  return Expose(camera, shot);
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
    const Json source = Json::Members{{"use", order["from"]}, {"with", order["with"]}};
    job.WriteJson(bundle, engine::Format("{0}.{1}.json", order["name"].AsString(), order["kind"].AsString()),
                  FlattenTemplate(source, bundle, job.Source()));
  }
}

void FillIconOrders(JobContext& job, const std::string& listPath) {
  const Json orders = ReadOrders(job, listPath);
  std::optional<Content> content;
  for (const Json& order : orders.Items()) {
    if (order["kind"] != "icon") continue;
    if (!content) content.emplace(job.Inputs());
    const std::string& name = order["name"].AsString();
    IconShot shot;
    if (order.Has("with")) OrRefuse(engine::ReadFields(order["with"], shot), name);
    ClearStage();
    const engine::Image icon = Take(shot, StageSubject(order["from"].AsString()));
    job.Write(order["bundle"].AsString(), name + ".png", engine::EncodePng(icon));
  }
  ClearStage();
}

}  // namespace bake::shapes
