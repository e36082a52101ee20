#include "engine/render/draw_list.h"

#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <tuple>

#include "engine/core/fingerprint.h"
#include "engine/core/time.h"
#include "engine/render/full_screen_pass.h"
#include "engine/render/gl.h"
#include "engine/render/material_binding.h"
#include "engine/render/multisample_buffer.h"
#include "engine/render/render_texture.h"

namespace engine {
namespace {

/// What a shader reads for an attribute that the mesh lacks.
void SetNeutralAttributes() {
  glVertexAttrib3f(kNormalAttribute, 0.0f, 1.0f, 0.0f);
  glVertexAttrib4f(kColorAttribute, 1.0f, 1.0f, 1.0f, 1.0f);
  for (const Attribute zero : {kUv0Attribute, kUv1Attribute, kHairAttribute, kCustomAttribute}) {
    glVertexAttrib4f(zero, 0.0f, 0.0f, 0.0f, 0.0f);
  }
}

void Clear(const Color& background) {
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  ClearColor(background);
}

/// The one thread that prepares what the lists draw, each preparation in its turn, while the drawing thread goes on.
class Preparer {
 public:
  /// Of this process: a forked one has none of its parent's threads.
  static Preparer& Get() {
    static Preparer* preparer = nullptr;
    // One made before a fork stays unused, as its thread is not in this process.
    if (!preparer || preparer->_process != getpid()) preparer = new Preparer;
    return *preparer;
  }

  /// Queues the work after any that is under way, and returns the count of all work queued before it.
  template <class Work>
  std::size_t Start(std::span<Work* const> work) {
    std::size_t before = 0;
    {
      const std::scoped_lock lock(_mutex);
      if (_done == _base + _work.size()) {
        _base = _done;
        _work.clear();
      }
      before = _base + _work.size();
      _work.insert(_work.end(), work.begin(), work.end());
    }
    _wake.notify_one();
    return before;
  }

  /// Until the first `count` of all work queued are done.
  void WaitFor(std::size_t count) {
    std::unique_lock lock(_mutex);
    _finished.wait(lock, [&] { return _done >= count; });
  }

 private:
  Preparer() : _process(getpid()), _thread([this] { Work(); }) { _thread.detach(); }

  void Work() {
    std::unique_lock lock(_mutex);
    for (;;) {
      _wake.wait(lock, [&] { return _done < _base + _work.size(); });
      WorkAhead* next = _work[_done - _base];
      lock.unlock();
      next->Prepare();
      lock.lock();
      ++_done;
      _finished.notify_all();
    }
  }

  pid_t _process;
  std::mutex _mutex;
  std::condition_variable _wake, _finished;
  std::vector<WorkAhead*> _work;  ///< Queued, from the `_base`th on.
  std::size_t _base = 0, _done = 0;
  std::thread _thread;
};

}  // namespace

std::size_t QueueAhead(WorkAhead& work) {
  WorkAhead* const queued[] = {&work};
  return Preparer::Get().Start(std::span<WorkAhead* const>(queued)) + 1;
}

void AwaitAhead(std::size_t turn) { Preparer::Get().WaitFor(turn); }

DrawList::Preparing::Preparing(DrawList& list) : _list(list) {
  list._preparations.clear();
  for (Entry& entry : list._entries) {
    Preparation* preparation = entry.item.preparation;
    if (!preparation) continue;
    const auto known = std::ranges::find(list._preparations, preparation);
    entry.preparation = static_cast<std::size_t>(known - list._preparations.begin());
    if (known == list._preparations.end()) list._preparations.push_back(preparation);
  }
  list._finished.assign(list._preparations.size(), false);
  if (!list._preparations.empty()) {
    list._firstPreparation = Preparer::Get().Start(std::span<Preparation* const>(list._preparations));
  }
}

DrawList::Preparing::~Preparing() {
  if (_list._preparations.empty()) return;
  Preparer::Get().WaitFor(_list._firstPreparation + _list._preparations.size());
  _list._preparations.clear();
}

DrawItem DrawList::Prepared(const Entry& entry) const {
  DrawItem item = entry.item;
  if (!item.preparation) return item;
  Preparer::Get().WaitFor(_firstPreparation + entry.preparation + 1);
  if (!_finished[entry.preparation]) {
    item.preparation->Finish();
    _finished[entry.preparation] = true;
  }
  std::tie(item.indices, item.distantIndices) = item.preparation->Indices(item.part);
  item.shellIndices = item.preparation->ShellIndices(item.part);
  return item;
}

void DrawList::Begin(const View& view, Sight sight) {
  _entries.clear();
  _view = view;
  _sight = sight;
  _worldToCamera = glm::inverse(view.cameraToWorld);
  const Mat4 topRowFirst = Compose(Vec3(0.0f), Quat(), Vec3(1.0f, -1.0f, 1.0f));
  _worldToClip = topRowFirst * view.projection * _worldToCamera;
  const Mat4 rows = glm::transpose(_worldToClip);
  for (int axis = 0; axis < Vec3::length(); ++axis) {
    _frustum[2 * static_cast<std::size_t>(axis)] = rows[3] + rows[axis];
    _frustum[2 * static_cast<std::size_t>(axis) + 1] = rows[3] - rows[axis];
  }
}

bool DrawList::Sees(const Bounds& bounds) const {
  if (bounds.IsEmpty()) return false;
  if (_sight == Sight::Everything) return true;
  const Vec4 center(bounds.Center(), 1.0f);
  const Vec3 extents = bounds.Extents();
  return std::ranges::all_of(_frustum, [&](const Vec4& plane) {
    return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), extents) >= 0.0f;
  });
}

void DrawList::Add(const DrawItem& item) {
  const RenderState state = item.material->State();
  const float distance = glm::distance(item.bounds.Center(), _view.Position());
  // Opaque things go by their far side, so that floors and walls come last and are shaded only where they show.
  const float depthOrder = state.queue < kTransparentQueue ? distance + glm::length(item.bounds.Extents()) : -distance;
  _entries.push_back({item, state, depthOrder, _entries.size()});
}

void DrawList::Draw(const RenderTexture& target, const Color& background, Smoothing smoothing, const Texture* underlay,
                    std::optional<Rect> only, StillPicture* still) {
  std::ranges::sort(_entries, {}, [](const Entry& e) { return std::tuple(e.state.queue, e.depthOrder, e.sequence); });
  const Preparing preparing(*this);
  for (const Entry& entry : _entries) PrepareTextures(*entry.item.material, {});
  if (underlay) PrepareCover(*underlay);
  // Things that darken what lies behind them, such as shadows, need it drawn first.
  const auto clear = [&] {
    Clear(background);
    if (!underlay) return;
    CoverBound(*underlay, target.Size());
    SetNeutralAttributes();
  };
  target.BindAsTarget(/*withDepth=*/true);
  SetNeutralAttributes();
  SetCapability(GL_SCISSOR_TEST, only.has_value());
  if (only) {
    constexpr int kEdge = 2;  // Pixels that smoothing reaches beyond an outline.
    const Vec2 size = target.Size();
    const Int2 low = glm::max(Int2(glm::floor(only->min * size)) - kEdge, Int2(0));
    const Int2 high = glm::min(Int2(glm::ceil(only->max * size)) + kEdge, Int2(size));
    const Int2 span = glm::max(high - low, Int2(0));
    glScissor(low.x, low.y, span.x, span.y);
  }
  // Smoothed edges of what moves would need the samples of what lies behind them, which a picture does not keep.
  if (still && smoothing == Smoothing::None && !underlay && !only) {
    if (DrawOverStill(target, background, *still)) return;
  } else if (still) {
    still->now.still = 0;
  }
  const auto drawAll = [&] {
    if (smoothing == Smoothing::None) {
      clear();
      return DrawEntries(_entries);
    }
    MultisampleBuffer& samples = MultisampleBuffer::For(target.Width(), target.Height());
    clear();
    const auto firstUnsmoothed = std::ranges::find_if(
        _entries, [&](const Entry& entry) { return entry.state.shells && smoothing == Smoothing::BeforeFur; });
    DrawEntries({_entries.begin(), firstUnsmoothed});
    samples.Resolve(target, /*withDepth=*/firstUnsmoothed != _entries.end());
    DrawEntries({firstUnsmoothed, _entries.end()});
  };
  drawAll();
  glDisable(GL_SCISSOR_TEST);
}

bool DrawList::DrawOverStill(const RenderTexture& target, const Color& background, StillPicture& still) {
  _still.clear();
  _moving.clear();
  Fingerprint key;
  key << target.Size() << background << _view.cameraToWorld << _view.projection << _view.light << _view.furShells
      << _view.shareOfScreen;
  // What is drawn as it was in the frame before stands still. Drawings of one frame, which see the same world, go by
  // the same frame before.
  if (std::exchange(still.frame, Time::Frame()) != Time::Frame()) std::swap(still.before, still.now);
  still.now.keys.clear();
  // What stands still is drawn first, before all that moves. Things that neither blend nor leave the depth as it is
  // come out the same in any order, as the depth test decides; the rest keep theirs.
  bool moved = false, movedInOrder = false;
  for (const Entry& entry : _entries) {
    const RenderState& state = entry.state;
    const bool inAnyOrder = state.blend == Blend::Off && state.depth == Depth::Write && !state.shells;
    const std::uint64_t entryKey = StillKey(entry);
    if (entryKey != 0) still.now.keys.push_back(entryKey);
    const bool stood = entryKey != 0 && std::ranges::binary_search(still.before.keys, entryKey);
    if (stood && (!moved || (inAnyOrder && !movedInOrder))) {
      _still.push_back(entry);
      key << entryKey;
      continue;
    }
    _moving.push_back(entry);
    moved = true;
    movedInOrder = movedInOrder || !inAnyOrder;
  }
  std::ranges::sort(still.now.keys);
  still.now.still = key.Key();
  // What has only just come to stand still is drawn as ever: a camera that moves in every frame pays nothing more.
  if (still.before.still != key.Key() || _still.empty()) return false;
  const Int2 size(target.Size());
  if (!still.picture || Int2(still.picture->Size()) != size) {
    still.picture = std::make_unique<RenderTexture>(size.x, size.y);
    still.drawn = 0;
  }
  if (still.drawn != key.Key()) {
    still.picture->BindAsTarget(/*withDepth=*/true);
    Clear(background);
    DrawEntries(_still);
    still.drawn = key.Key();
  }
  still.picture->CopyInto(target);
  DrawEntries(_moving);
  return true;
}

std::uint64_t DrawList::StillKey(const Entry& entry) const {
  const DrawItem& item = entry.item;
  if (item.shape == 0 || item.skinned || item.material->GetShader()->Animates()) return 0;
  Fingerprint key;
  key << item.shape << item.material << item.material->Key() << item.vertexArray << item.indices << item.distantIndices
      << item.bounds << item.model << item.focusBone << item.pieces.data() << item.pieces.size();
  for (const IndexRange& run : item.runs) key << run;
  return key.Key();
}

void DrawList::DrawOver(const RenderTexture& target, glm::ivec4 box, const Rect& reach) {
  std::ranges::sort(_entries, {}, [](const Entry& e) { return std::tuple(e.state.queue, e.depthOrder, e.sequence); });
  const Preparing preparing(*this);
  for (const Entry& entry : _entries) PrepareTextures(*entry.item.material, {});
  target.BindAsTarget(/*withDepth=*/true);
  // The box's top row comes first, as a picture's does.
  const Int2 size(box.z - box.x, box.w - box.y), corner(box.x, target.Height() - box.w);
  glViewport(corner.x, corner.y, size.x, size.y);
  constexpr int kEdge = 2;  // Pixels that hair reaches beyond the bounds.
  const Int2 low = glm::max(Int2(glm::floor(reach.min * Vec2(size))) - kEdge, Int2(0));
  const Int2 high = glm::min(Int2(glm::ceil(reach.max * Vec2(size))) + kEdge, size);
  const Int2 span = glm::max(high - low, Int2(0));
  glEnable(GL_SCISSOR_TEST);
  glScissor(corner.x + low.x, corner.y + low.y, span.x, span.y);
  SetNeutralAttributes();
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  DrawEntries(_entries);
  glDisable(GL_SCISSOR_TEST);
}

void DrawList::DrawEntries(std::span<const Entry> entries) const {
  for (const Entry& entry : entries) DrawEntry(entry);
  glFrontFace(GL_CCW);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void DrawList::DrawEntry(const Entry& entry) const {
  const DrawItem item = Prepared(entry);
  const Program* program = BindMaterial(*item.material, entry.state, {.skinned = item.skinned});
  if (!program) return;
  SetViewUniforms(*program);
  const glm::mat3 linear(item.model);
  program->Set(Uniform::Model, item.model);
  program->Set(Uniform::NormalMatrix, glm::transpose(glm::inverse(linear)));
  program->Set(Uniform::FocusBone, item.focusBone);
  glFrontFace(glm::determinant(linear) < 0.0f ? GL_CW : GL_CCW);
  SetCapability(GL_POLYGON_OFFSET_FILL, entry.state.queue == kGroundShadowQueue);
  glPolygonOffset(-1.0f, -8.0f);
  glBindVertexArray(item.vertexArray);

  const bool shells = entry.state.shells;
  const bool distant = item.distantIndices.count > 0 && DrawsDistant(item.bounds);
  const bool ownRuns = shells && !item.shellIndices.empty();
  const int passes = ownRuns ? static_cast<int>(item.shellIndices.size()) : shells ? ShellsOf(item.bounds) : 1;
  program->Set(Uniform::ShellCount, static_cast<float>(passes));
  const std::span<const IndexRange> runs = distant              ? std::span(&item.distantIndices, 1)
                                           : !item.runs.empty() ? item.runs
                                                                : RunsInView(item);
  for (int pass = 1; pass <= passes; ++pass) {
    program->Set(Uniform::Shell, shells ? static_cast<float>(pass) / static_cast<float>(passes) : 0.0f);
    for (const IndexRange& run : ownRuns ? item.shellIndices.subspan(pass - 1, 1) : runs) {
      DrawTriangles(run.first, run.count);
    }
  }
}

int DrawList::ShellsOf(const Bounds& bounds) const {
  constexpr float kCloseUp = 0.66f;  // The part of the screen's height from which on every shell can be told apart.
  return CeilToInt(_view.furShells * Clamp01(HeightOnScreen(bounds) / kCloseUp));
}

std::span<const IndexRange> DrawList::RunsInView(const DrawItem& item) const {
  if (item.pieces.size() < 2) return std::span(&item.indices, 1);
  const IndexRange& indices = item.indices;
  _runs.clear();
  constexpr std::size_t kPieceIndices = 3 * Mesh::kTrianglesAPiece;
  for (std::size_t piece = 0; piece < item.pieces.size(); ++piece) {
    if (!Sees(item.pieces[piece].Transformed(item.model))) continue;
    const std::size_t first = indices.first + piece * kPieceIndices;
    const std::size_t count = std::min(kPieceIndices, indices.first + indices.count - first);
    if (!_runs.empty() && _runs.back().first + _runs.back().count == first) {
      _runs.back().count += count;
    } else {
      _runs.push_back({first, count});
    }
  }
  return _runs;
}

Rect DrawList::AreaCovered() const {
  constexpr Rect kWhole{Vec2(0.0f), Vec2(1.0f)};
  // Beyond the bounds of the posed skin: hair, and the softened edges of shadows.
  constexpr float kSpareShare = 0.15f, kSpareMetres = 0.03f;
  Rect area{Vec2(1.0f), Vec2(0.0f)};
  for (const Entry& entry : _entries) {
    const Bounds& bounds = entry.item.bounds;
    if (bounds.IsEmpty()) return kWhole;
    const Vec3 extents = bounds.Extents() + glm::length(bounds.Extents()) * kSpareShare + kSpareMetres;
    for (int corner = 0; corner < 8; ++corner) {
      const Vec3 sign((corner & 1) ? 1.0f : -1.0f, (corner & 2) ? 1.0f : -1.0f, (corner & 4) ? 1.0f : -1.0f);
      const Vec4 clip = _worldToClip * Vec4(bounds.Center() + sign * extents, 1.0f);
      if (clip.w <= _view.projection[3][2] * 1e-3f || clip.w <= 0.0f) return kWhole;
      const Vec2 uv = Vec2(clip) / clip.w * 0.5f + 0.5f;
      area = {glm::min(area.min, uv), glm::max(area.max, uv)};
    }
  }
  return {glm::clamp(area.min, Vec2(0.0f), Vec2(1.0f)), glm::clamp(area.max, Vec2(0.0f), Vec2(1.0f))};
}

bool DrawList::DrawsDistant(const Bounds& bounds) const {
  // Below this part of the screen's height, which a pet in the room or the kennel keeps to, a fur's shells look the
  // same in half the triangles; a close-up draws them all.
  constexpr float kDistant = 0.7f;
  return HeightOnScreen(bounds) < kDistant;
}

float DrawList::HeightOnScreen(const Bounds& bounds) const {
  const float radius = glm::length(bounds.Extents());
  const float height =
      radius * _view.projection[1][1] / std::max(glm::distance(bounds.Center(), _view.Position()), radius);
  return height * _view.shareOfScreen;
}

void DrawList::SetViewUniforms(const Program& program) const {
  const LightRig& light = _view.light;
  program.Set(Uniform::View, _worldToCamera);
  program.Set(Uniform::ViewProjection, _worldToClip);
  program.Set(Uniform::CameraPosition, _view.Position());
  program.Set(Uniform::KeyDirection, light.keyDirection);
  program.Set(Uniform::RimDirection, _view.RimDirection());
  program.Set(Uniform::KeyColor, light.key);
  program.Set(Uniform::SkyColor, light.sky);
  program.Set(Uniform::BounceColor, light.bounce);
  program.Set(Uniform::RimColor, light.rim);
  program.Set(Uniform::Tint, light.Tint());
  program.Set(Uniform::Time, _view.time);
}

}  // namespace engine
