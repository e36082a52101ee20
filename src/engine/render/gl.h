#pragma once

#include <GLES3/gl3.h>

#include "engine/core/math.h"
#include "engine/render/graphics_context.h"
#include "engine/render/hand_over.h"

// Only the renderer's own source files include this header.

namespace engine {

/// Where every program expects each vertex attribute.
enum Attribute : GLuint {
  kPositionAttribute,
  kNormalAttribute,
  kUv0Attribute,
  kUv1Attribute,
  kColorAttribute,
  kHairAttribute,
  kCustomAttribute,
  kRestPositionAttribute,
  kLightAttribute,
};

/// Feeds an attribute from the bound vertex buffer: `count` floats, or bytes that stand for 0..1.
inline void PointAttribute(Attribute attribute, int count, std::size_t stride, std::size_t offset,
                           GLenum type = GL_FLOAT) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
}

inline void DrawTriangles(std::size_t firstIndex, std::size_t indexCount) {
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                 reinterpret_cast<const void*>(firstIndex * sizeof(GLuint)));
  CountDrawnTriangles(indexCount / 3);
}

/// Targets hold premultiplied alpha.
inline void ClearColor(const Color& color) {
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

inline void SetCapability(GLenum capability, bool enabled) { enabled ? glEnable(capability) : glDisable(capability); }

}  // namespace engine
