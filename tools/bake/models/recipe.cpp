/*
 * Plans three jobs for each shape list: one bakes its shapes, one fills its template orders and
 * one draws its icons. They run in that order, because the later two read the orders that the
 * first one writes.
 */
#include <memory>

#include "bake/models/orders.h"
#include "bake/models/shape_list.h"
#include "bake/pipeline/plan.h"

namespace bake::shapes {

BAKE_RECIPE(ShapeLists) {
  const auto read = [&](const std::string& path) { return plan.Source().ReadText(path); };
  for (const std::string& path : plan.Source().List("assets", ".shapes")) {
    // Parsed while planning, since the files it uses decide the dependencies below. The job shares
    // ownership because it runs after this loop has moved on.
    const auto list = std::make_shared<ShapeList>(path, read);
    Job& shapes = plan.Add("shapes " + path, [list](JobContext& job) { list->Bake(job); });
    shapes.Reads({"tools/bake/models", "tools/bake/geometry"});

    Job& templates = plan.Add("templates of " + path, [path](JobContext& job) { FillTemplateOrders(job, path); });
    templates.After(shapes.name).Reads({"tools/bake/templates"});
    for (const char* folder : {"assets/models", "assets/rooms", "assets/devtools"}) {
      for (const std::string& piece : plan.Source().List(folder, ".piece.json")) templates.Reads({piece});
    }

    Job& icons = plan.Add("icons of " + path, [path](JobContext& job) { FillIconOrders(job, path); });
    icons.After(templates.name).Reads({"tools/bake/icons"}).OnMainThread();
    // A piece may give its models an animator, which the icon's subject then needs.
    for (const std::string& graph : plan.Source().List("assets/models", ".animator.json")) icons.After(graph);
    // `Paths` includes the list itself as well as indirectly used files, so a change in any of
    // them bakes the shapes again, and icons wait for the shapes of them all.
    for (const std::string& used : list->Paths()) {
      shapes.Reads({used});
      icons.After("shapes " + used);
    }
  }
}

}  // namespace bake::shapes
