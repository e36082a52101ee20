#include "engine/render/particle_system.h"
#include "engine/scene/node.h"
#include "engine/ui/graphic.h"
#include "engine/ui/painter.h"

namespace engine {

/// Shows the particle system of its node among the elements, where its lengths are interface units.
class ParticleImage final : public Graphic {
 public:
  void Paint(Painter& painter, const Rect&) override {
    if (const Ref<ParticleSystem> particles = GetNode().Get<ParticleSystem>()) {
      particles->AppendQuads(painter.Batch(), painter.ScreenToPixels(), painter.Alpha());
    }
  }
};

ENGINE_COMPONENT(ParticleImage);

}  // namespace engine
