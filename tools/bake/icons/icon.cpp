/*
 * Plans jobs that picture a subject and write it as a PNG. The job clears the stage, puts the
 * subject on it, and lets a camera expose it before the stage is cleared again.
 */
#include "bake/icons/icon.h"

#include "bake/pipeline/content.h"
#include "engine/render/graphics_context.h"
#include "engine/render/quality_settings.h"

namespace bake {
namespace {

std::string KeyOf(const Shot& shot) {
  const engine::Color& background = shot.background;
  return fmt::format("{} {} {} {} {} {} {} {} {} {} {} {} {} {}", shot.size.x, shot.size.y, shot.yaw, shot.pitch,
                     shot.fieldOfView, shot.fill, shot.focus, shot.focusRadius, shot.supersampling, shot.shadow,
                     background.r, background.g, background.b, background.a);
}

}  // namespace

engine::Image RenderIcon(engine::Node& subject, const Shot& shot) {
  using engine::QualitySettings;
  OrRefuse(engine::OpenGraphics(), "icons");
  QualitySettings::SetLevel(std::ssize(QualitySettings::Levels()) - 1);
  engine::Image icon = Expose(SetUpCamera(subject, shot), shot);
  ClearStage();
  return icon;
}

Job& AddIconJob(Plan& plan, const std::string& subject, const std::string& bundle, const std::string& name,
                const Shot& shot) {
  // Captures copies, because the job may run after the caller's strings and shot are gone.
  const auto render = [=](JobContext& job) {
    // Named so that it lives until the picture is written; StageSubject refuses a bundle that is
    // not open.
    const Content content(job.Inputs());
    ClearStage();  // A job that was refused may have left its subject behind.
    job.Write(bundle, name + ".png", engine::EncodePng(RenderIcon(StageSubject(subject), shot)));
  };
  return plan.Add("icon " + bundle + ":" + name, render)
      .Reads({"tools/bake/icons", "src/engine/render"})
      .Key(subject)
      .Key(KeyOf(shot))
      .OnMainThread();
}

}  // namespace bake
