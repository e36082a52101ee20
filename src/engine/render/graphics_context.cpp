/*
 * Makes sure that the calling thread has a current OpenGL ES context. A context that is already
 * current is kept; otherwise one without a window is made once per process and made current here.
 * `OpenGraphics` reports failure to its caller, while `RequireGraphics` ends the program with the
 * same message.
 */
#include "engine/render/graphics_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/core/log.h"
#include "engine/render/gl.h"

namespace engine {
namespace {

struct WindowlessContext {
  EGLDisplay display = EGL_NO_DISPLAY;
  EGLContext context = EGL_NO_CONTEXT;
};

/// Lives as long as the process: assets in static storage may release their objects at any point of the exit.
const WindowlessContext& Windowless() {
  static const WindowlessContext windowless = [] {
    const EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
    // Leaves the context at `EGL_NO_CONTEXT`, which `OpenGraphics` tests for. The static keeps
    // this result, so a failed start is not tried again.
    if (!eglInitialize(display, nullptr, nullptr)) return WindowlessContext{};
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    return WindowlessContext{display, eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes)};
  }();
  return windowless;
}

}  // namespace

// Without a current context the driver has no version to give and returns null.
bool HasGraphics() { return glGetString(GL_VERSION) != nullptr; }

Result<> OpenGraphics() {
  if (HasGraphics()) return {};
  const auto& [display, context] = Windowless();
  if (context != EGL_NO_CONTEXT && eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) return {};
  return Error{"OpenGL ES 3 is not available; install Mesa's EGL and software drivers"};
}

void FinishDrawing() { glFinish(); }

void RequireGraphics() {
  if (const Result<> opened = OpenGraphics(); !opened) Fatal("{0}", opened.Message());
}

}  // namespace engine
