/*
 * Every button press starts from the engine's present settings, edits a copy and applies one named
 * operation. The label is then read back from the engine, so it shows what took effect and not
 * what was asked for. The panel keeps no record between presses.
 */
#include "game/devtools/widgets/system_control_panel.h"

#include <algorithm>

namespace game::devtools {

ENGINE_COMPONENT(SystemControlPanel);

namespace {

constexpr int kRefreshRate = 60;

}  // namespace

void SystemControlPanel::Build(DevPanel& panel) {
  // Show writes through this reference, so it must be set before the call at the end.
  _state = &panel.Label("", 420);
  panel.Button("Slower", Bind([this] { Change("OnChanged_timeScale", [](auto& now) { now.timeScale /= 2; }); }), 200);
  panel.Button("Faster", Bind([this] { Change("OnChanged_timeScale", [](auto& now) { now.timeScale *= 2; }); }), 200);
  panel.Button("Pace",
               Bind([this] { Change("OnChanged_vsync", [](auto& now) { now.vsync = now.vsync == 1 ? 2 : 1; }); }), 200);
  panel.NextRow();
  panel.Block(2).SetText(SystemControlCallback::AppliedNote());
  Show();
}

void SystemControlPanel::Change(std::string_view operation, void (*edit)(SystemControlParam&)) {
  SystemControlParam old;
  old.Init();
  SystemControlParam now = old;
  edit(now);
  // Halving 0.125 gives 0.0625, which is raised to 0.125 again; doubling 4 gives 8, which is cut
  // to 4. For the pace this has no effect on the engine, as only the vsync operation runs.
  now.timeScale = std::clamp(now.timeScale, kSlowest, kFastest);
  if (const auto* apply = SystemControlCallback::Find(operation)) (*apply)(old, now);
  Show();
}

void SystemControlPanel::Show() {
  SystemControlParam now;
  now.Init();
  // Init leaves vsync at 1 or more, so the division holds.
  _state->SetText(engine::Format("{0} fps  {1}x{2}  time x{3:f2}", kRefreshRate / now.vsync,
                                 static_cast<int>(now.resolution.x), static_cast<int>(now.resolution.y),
                                 now.timeScale));
}

}  // namespace game::devtools
