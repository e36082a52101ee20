/*
 * Triangles from separate calls gather in one vertex list and one index list, cut into runs that
 * share a texture and a clip, and a run takes at most one draw call per area. Both kinds of Draw,
 * and Replace, end in DrawWithin, which readies the textures, binds the target, uploads the lists
 * and draws the runs in the order they were added, each under a scissor box. Boxes and vertices
 * count upwards from the bottom, and both are flipped on their way to the driver.
 */
#include "engine/render/triangle_batch.h"

#include <algorithm>

#include "engine/render/gl.h"
#include "engine/render/material_binding.h"
#include "engine/render/render_texture.h"

namespace engine {
namespace {

/// One set of buffers serves every batch, as each is drawn as soon as it is uploaded.
void Upload(std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices) {
  static GpuObject vertexArray(GpuKind::VertexArray), vertexBuffer(GpuKind::Buffer), indexBuffer(GpuKind::Buffer);
  // The vertex array is bound first because it records the index buffer and the attributes, and
  // each attribute reads from the array buffer bound when it is set.
  glBindVertexArray(vertexArray.Name());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);
  PointAttribute(kPositionAttribute, 2, sizeof(FlatVertex), offsetof(FlatVertex, position));
  PointAttribute(kUv0Attribute, 2, sizeof(FlatVertex), offsetof(FlatVertex, uv));
  PointAttribute(kColorAttribute, 4, sizeof(FlatVertex), offsetof(FlatVertex, color), GL_UNSIGNED_BYTE);
}

/// Returns false for a box that holds nothing.
bool Scissor(glm::ivec4 box, const RenderTexture& target) {
  // This also keeps negative sizes from glScissor, which rejects them. On a target 100 high, the
  // box (10, 20, 30, 50) becomes x 10, y 100 - 50 = 50, width 20 and height 30.
  if (box.z <= box.x || box.w <= box.y) return false;
  glScissor(box.x, target.Height() - box.w, box.z - box.x, box.w - box.y);
  return true;
}

}  // namespace

// Raising `max` to at least `min` turns an inverted box into an empty one, which Scissor then
// skips.
void TriangleBatch::SetClip(Vec2 min, Vec2 max) { _clip = glm::ivec4(glm::round(min), glm::round(glm::max(min, max))); }

void TriangleBatch::ClearClip() { _clip = kNoClip; }

void TriangleBatch::Add(const Texture* texture, std::span<const FlatVertex> vertices,
                        std::span<const std::uint32_t> indices) {
  // Only the last run is compared, so that the order of drawing holds: textures A, B, A make three
  // runs.
  if (_runs.empty() || _runs.back().texture != texture || _runs.back().clip != _clip) {
    _runs.push_back({texture, _clip, _indices.size(), 0});
  }
  _runs.back().indexCount += indices.size();
  // This must come before the vertices are appended, as their count so far is the offset: with 4
  // held, a quad's 0, 1, 2, 0, 2, 3 become 4, 5, 6, 4, 6, 7.
  for (const std::uint32_t index : indices) _indices.push_back(index + _vertices.size());
  _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
}

void TriangleBatch::AddQuad(const Texture* texture, std::span<const FlatVertex, 4> corners) {
  static constexpr std::uint32_t kQuad[] = {0, 1, 2, 0, 2, 3};
  Add(texture, corners, kQuad);
}

void TriangleBatch::Draw(RenderTexture& target) { DrawWithin(target, {&kNoClip, 1}, std::nullopt); }

void TriangleBatch::Draw(RenderTexture& target, const DrawnInstead& drawnInstead) {
  DrawWithin(target, {&kNoClip, 1}, std::nullopt, &drawnInstead);
}

std::optional<glm::ivec4> TriangleBatch::WholeBox(const Run& run) const {
  constexpr std::size_t kQuadIndices = 6;
  constexpr float kSlack = 1e-3f;
  // Two quads joined into one run have 12 indices and so never count as a whole picture.
  if (!run.texture || run.indexCount != kQuadIndices) return std::nullopt;
  Vec2 low(1e9f), high(-1e9f);
  for (std::size_t i = run.firstIndex; i < run.firstIndex + run.indexCount; ++i) {
    low = glm::min(low, _vertices[_indices[i]].position);
    high = glm::max(high, _vertices[_indices[i]].position);
  }
  // A picture made for the quad has its size in whole pixels, and the quad may lie between them: the picture then
  // lies at the pixel nearest to it, which no eye tells from the quad's picture, smoothed over the pixels that it
  // spans.
  const Vec2 size = high - low;
  if (glm::any(glm::greaterThan(glm::abs(size - run.texture->Size()), Vec2(1.0f)))) return std::nullopt;
  for (std::size_t i = run.firstIndex; i < run.firstIndex + run.indexCount; ++i) {
    const FlatVertex& corner = _vertices[_indices[i]];
    // The texture's top left lies at the quad's upper left corner.
    const Vec2 uv((corner.position.x - low.x) / size.x, (high.y - corner.position.y) / size.y);
    // For a 100 by 50 texture on a quad from (10, 20) to (110, 70), the corner (10, 70) must have
    // uv (0, 0) and (110, 20) must have (1, 1); a mirrored, turned or cropped picture fails here.
    if (glm::any(glm::greaterThan(glm::abs(uv - corner.uv), Vec2(kSlack))) || corner.color != Pixel{255, 255, 255, 255})
      return std::nullopt;
  }
  // The box takes its size from the texture, not the quad: a low corner of (10.4, 20.6) with a 100
  // by 50 texture gives (10, 21, 110, 71).
  const glm::ivec2 corner(glm::round(low));
  const glm::ivec4 box(corner, corner + glm::ivec2(run.texture->Size()));
  // Even kNoClip starts at 0, so a quad that hangs over the target's left or lower edge counts as
  // clipped.
  const bool clipped = run.clip.x > box.x || run.clip.y > box.y || run.clip.z < box.z || run.clip.w < box.w;
  return clipped ? std::nullopt : std::optional(box);
}

void TriangleBatch::Replace(RenderTexture& target, std::span<const glm::ivec4> areas, const Color& background) {
  DrawWithin(target, areas, background);
}

void TriangleBatch::SplitOff(std::size_t firstRun, TriangleBatch& rest) {
  if (firstRun >= _runs.size()) return;
  // Runs use the vertices in their own order, so those of the runs that move lie after all the others.
  const std::size_t firstIndex = _runs[firstRun].firstIndex;
  const std::uint32_t firstVertex = *std::min_element(_indices.begin() + firstIndex, _indices.end());
  // The shift may wrap below zero, and the unsigned addition wraps it back: with 4 vertices in
  // `rest` and `firstVertex` 12, index 13 becomes 5.
  const std::size_t shift = rest._vertices.size() - firstVertex;
  rest._vertices.insert(rest._vertices.end(), _vertices.begin() + firstVertex, _vertices.end());
  // The runs move before the indices, since their new starts are measured from the size of
  // `rest._indices` before it grows.
  for (auto run = _runs.begin() + firstRun; run != _runs.end(); ++run) {
    rest._runs.push_back(
        {run->texture, run->clip, rest._indices.size() + run->firstIndex - firstIndex, run->indexCount});
  }
  for (auto index = _indices.begin() + firstIndex; index != _indices.end(); ++index) {
    rest._indices.push_back(*index + shift);
  }
  _vertices.resize(firstVertex);
  _indices.resize(firstIndex);
  _runs.resize(firstRun);
}

void TriangleBatch::DrawWithin(RenderTexture& target, std::span<const glm::ivec4> areas,
                               std::optional<Color> clearFirst, const DrawnInstead* drawnInstead, bool empties) {
  static const std::shared_ptr<Material> flat = Material::Standard("Flat");
  flat->SetVector("_PixelsToClip", Vec4(2.0f / target.Width(), -2.0f / target.Height(), -1.0f, 1.0f));
  // Prepare may change any binding, so every texture is readied before the target and the buffers
  // are bound.
  for (const Run& run : _runs) {
    if (run.texture) run.texture->Prepare(Texture::Use::Flat);
  }
  target.BindAsTarget();
  Upload(_vertices, _indices);

  glEnable(GL_SCISSOR_TEST);
  for (const glm::ivec4& area : areas) {
    // The scissor box is set first because it confines the clear to the area too.
    if (clearFirst && Scissor(area, target)) ClearColor(*clearFirst);
    for (const Run& run : _runs) {
      if (const auto* picture = dynamic_cast<const RenderTexture*>(run.texture); drawnInstead && picture) {
        const bool drawn = (*drawnInstead)(*picture, WholeBox(run));
        target.BindAsTarget();  // What drew meanwhile left the driver drawing elsewhere.
        Upload(_vertices, _indices);
        glEnable(GL_SCISSOR_TEST);
        if (drawn) continue;
      }
      // The run's clip meets the area: (0, 0, 100, 100) and (50, 20, 200, 80) leave (50, 20, 100,
      // 80). Where they do not meet, the box comes out empty and the run is skipped.
      const glm::ivec4 low = glm::max(run.clip, area);
      const glm::ivec4 high = glm::min(run.clip, area);
      if (Scissor({low.x, low.y, high.z, high.w}, target) &&
          BindMaterial(*flat, flat->State(), {.textureUse = Texture::Use::Flat, .mainTexture = run.texture})) {
        DrawTriangles(run.firstIndex, run.indexCount);
      }
    }
  }
  glDisable(GL_SCISSOR_TEST);
  if (empties) Empty();
}

void TriangleBatch::DrawEveryKind() {
  // What tells textures apart for the driver: whether each side is a power of two, whether smaller levels are
  // sampled, and whether the picture has any.
  constexpr Int2 kSizes[] = {{16, 16}, {16, 12}, {12, 16}, {12, 12}, {1, 1}};
  std::vector<std::shared_ptr<const Texture>> textures{nullptr};
  for (const Int2& size : kSizes) {
    const Image image(size.x, size.y, Pixel{255, 255, 255, 255});
    textures.push_back(std::make_shared<Texture>(image));
    auto edited = std::make_shared<Texture>(image);
    edited->Edit();
    textures.push_back(std::move(edited));
    textures.push_back(std::make_shared<RenderTexture>(size.x, size.y));
  }
  RenderTexture withDepth(4, 4), withoutDepth(4, 4);
  withDepth.BindAsTarget(/*withDepth=*/true);
  constexpr Pixel kWhite{255, 255, 255, 255};
  const FlatVertex corners[] = {
      {{0, 0}, {0, 1}, kWhite}, {{4, 0}, {1, 1}, kWhite}, {{4, 4}, {1, 0}, kWhite}, {{0, 4}, {0, 0}, kWhite}};
  TriangleBatch batch;
  // Neighbouring quads never share a texture, so each of the 16 entries (plain colour, and three
  // textures in each of five sizes) gets a draw call of its own on each target.
  for (RenderTexture* target : {&withDepth, &withoutDepth}) {
    for (const std::shared_ptr<const Texture>& texture : textures) batch.AddQuad(texture.get(), corners);
    batch.Draw(*target);
  }
}

// Clearing a vector keeps its memory, which the next frame's triangles then reuse.
void TriangleBatch::Empty() {
  _vertices.clear();
  _indices.clear();
  _runs.clear();
  ClearClip();
}

}  // namespace engine
