#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_texture.h"
#include "engine/render/view.h"

namespace engine {

class Program;

/// Work that the drawing lists' own thread does, each in its turn, while the drawing thread goes on.
class WorkAhead {
 public:
  /// On the lists' own thread: it may touch only what the work owns, and never the driver.
  virtual void Prepare() = 0;

 protected:
  ~WorkAhead() = default;
};

/// Queues the work after all that is queued on the drawing lists' own thread, and returns its turn.
std::size_t QueueAhead(WorkAhead& work);
/// Until the work queued in that turn is done, and all queued before it.
void AwaitAhead(std::size_t turn);

/// Work that some items need done before they are drawn, such as lighting a posed body's vertices. A list that begins
/// to draw queues it on its own thread, in the order in which its items come, while this thread has the driver draw
/// what comes before them.
class Preparation : public WorkAhead {
 public:
  /// On the drawing thread, once `Prepare` is done and before the first of its items is drawn: hands the driver what
  /// `Prepare` made.
  virtual void Finish() = 0;
  /// The `indices` and `distantIndices` of its item `part`, once it is finished.
  virtual std::pair<IndexRange, IndexRange> Indices(std::size_t part) const = 0;
  /// For a fur that gives each of its shells triangles of its own, those of its item `part`, once it is finished.
  virtual std::span<const IndexRange> ShellIndices(std::size_t /*part*/) const { return {}; }

 protected:
  ~Preparation() = default;
};

/// One sub-mesh with one material. What it points to must live until the list is drawn.
struct DrawItem {
  const Material* material = nullptr;
  unsigned vertexArray = 0;
  IndexRange indices;
  Bounds bounds;  ///< In the world.
  Mat4 model{1.0f};
  Mat4 focusBone{1.0f};
  bool skinned = false;       ///< The vertices are posed and lit already.
  IndexRange distantIndices;  ///< Drawn instead where the item is small on the screen, if there are any.
  /// Boxes around `indices` in pieces of `Mesh::kTrianglesAPiece`, in the space of `model`: those out of view are
  /// left out. Empty to draw them all.
  std::span<const Bounds> pieces;
  /// Where given, the runs of `indices` that are drawn, each in a call of its own: what lies between them is out of
  /// view.
  std::span<const IndexRange> runs;
  /// For a fur, a run of triangles for each shell, which it draws in place of `indices` and `distantIndices`, as many
  /// shells as there are runs. Empty to draw the same triangles in each of the shells that the view gives it.
  std::span<const IndexRange> shellIndices;
  /// Changes whenever the vertices or triangles behind `vertexArray` do; 0 where they may change by themselves from
  /// frame to frame, as a posed body's or a particle system's do.
  std::uint64_t shape = 0;
  /// Where set, what must be done before the item is drawn; it gives the item's triangles, as `part` of its items.
  Preparation* preparation = nullptr;
  std::size_t part = 0;
};

/// What stood still in a camera's view, kept as a picture with its depth from one frame to the next.
struct StillPicture {
  /// What one frame of the game drew: the key of what stood still in it, and the sorted keys of all that it drew.
  struct Drawn {
    std::uint64_t still = 0;
    std::vector<std::uint64_t> keys;
  };

  std::unique_ptr<RenderTexture> picture;
  std::uint64_t drawn = 0;  ///< The key of what `picture` holds; 0 for nothing.
  Drawn before, now;        ///< The last frame before this one, and this one.
  std::int64_t frame = -1;  ///< Of `now`.
};

/// How much of the world a list takes in.
enum class Sight : std::uint8_t {
  InView,
  /// All of it, in view or not, for a picture that nobody sees: the driver meets each thing as it will be drawn once
  /// it shows, and builds its programs then.
  Everything,
};

/// What one camera sees, in the order in which it is best drawn. Keep one and it allocates nothing.
class DrawList {
 public:
  /// Empties the list.
  void Begin(const View& view, Sight sight = Sight::InView);

  const View& GetView() const { return _view; }
  bool SeesEverything() const { return _sight == Sight::Everything; }
  bool Sees(const Bounds& bounds) const;
  /// Whether a mesh within the bounds draws its distant triangles, where it has them, rather than all of them.
  bool DrawsDistant(const Bounds& bounds) const;
  /// How many shells a fur within the bounds is drawn in.
  int ShellsOf(const Bounds& bounds) const;

  void Add(const DrawItem& item);

  /// Replaces what `target` holds. `underlay`, if any, lies behind everything, cut to the target's shape. `only`
  /// confines the drawing to that part of the picture, as `AreaCovered` gives it, and keeps the rest as it stands.
  /// Where `still` is given, what has stood still since the frame before is laid down from there, colour and depth,
  /// and drawn there first if it has changed, so that only what moves is drawn over it: the same picture.
  void Draw(const RenderTexture& target, const Color& background, Smoothing smoothing,
            const Texture* underlay = nullptr, std::optional<Rect> only = std::nullopt, StillPicture* still = nullptr);
  /// Draws over what `target` holds within `box` (left, bottom, right, top, in pixels from its lower left), as a
  /// picture of the box's size would hold it there, without smoothing; only `reach` of the box, as `AreaCovered`
  /// gives it, is drawn into.
  void DrawOver(const RenderTexture& target, glm::ivec4 box, const Rect& reach);

  /// A box, in uv of the picture, around all that the list draws, with room to spare for hair beyond the skin.
  Rect AreaCovered() const;

 private:
  struct Entry {
    DrawItem item;
    RenderState state;
    float depthOrder;
    std::size_t sequence;
    std::size_t preparation = 0;  ///< Its place in `_preparations`, once they are under way.
  };

  /// Begins the items' preparations on the list's own thread, in the order in which they are drawn, and ends them
  /// once the list is drawn, whether or not every item was.
  class Preparing {
   public:
    explicit Preparing(DrawList& list);
    ~Preparing();
    Preparing(const Preparing&) = delete;
    Preparing& operator=(const Preparing&) = delete;

   private:
    DrawList& _list;
  };

  /// Draws what moves over `still`, as `Draw` does with nothing beneath; false, having drawn nothing, where nothing
  /// stands still, or what does stood otherwise in the frame before.
  bool DrawOverStill(const RenderTexture& target, const Color& background, StillPicture& still);
  /// Of all that decides how the entry draws in this view; 0 where it may change by itself.
  std::uint64_t StillKey(const Entry& entry) const;
  void DrawEntries(std::span<const Entry> entries) const;
  void DrawEntry(const Entry& entry) const;
  /// Waits for the entry's preparation, finishes it if this is its first item drawn, and gives the item its triangles.
  DrawItem Prepared(const Entry& entry) const;
  /// The runs of the item's `indices` whose pieces may be in view; all of them if it has no pieces.
  std::span<const IndexRange> RunsInView(const DrawItem& item) const;
  /// The part of the screen's height that a sphere around the bounds spans.
  float HeightOnScreen(const Bounds& bounds) const;
  void SetViewUniforms(const Program& program) const;

  View _view;
  Sight _sight = Sight::InView;
  Mat4 _worldToCamera{1.0f};
  Mat4 _worldToClip{1.0f};
  std::array<Vec4, 6> _frustum;  ///< Planes, facing inwards.
  std::vector<Entry> _entries;
  std::vector<Entry> _still, _moving;
  mutable std::vector<IndexRange> _runs;
  std::vector<Preparation*> _preparations;
  mutable std::vector<bool> _finished;  ///< For each of `_preparations`.
  std::size_t _firstPreparation = 0;    ///< Of `_preparations`, in the preparing thread's queue.
};

}  // namespace engine
