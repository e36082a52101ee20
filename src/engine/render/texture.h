#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/assets/asset.h"
#include "engine/assets/image.h"
#include "engine/render/gpu_object.h"

namespace engine {

/// A picture to draw with; "Name.webp" in a bundle. It reaches the graphics driver when it is first drawn, or while a
/// cover hides the scene that draws it, and from then on, unless it is edited, only the driver keeps its pixels.
class Texture : public Asset {
 public:
  static constexpr std::string_view kSuffix = kPictureSuffix;
  static Result<std::shared_ptr<Texture>> Load(AssetReader& reader);
  /// From a picture file, which it keeps to decode again until the driver holds a straight copy; `decoded` is the
  /// file's picture, where it has been decoded already.
  static Result<std::shared_ptr<Texture>> Decode(std::shared_ptr<const Bytes> file,
                                                 std::optional<Image> decoded = std::nullopt);

  explicit Texture(Image image) : _image(std::move(image)) {}

  int Width() const { return _image.width; }
  int Height() const { return _image.height; }
  Vec2 Size() const { return Vec2(Width(), Height()); }

  /// For changing the picture, its size included. The change shows from the next draw on.
  Image& Edit();
  /// Copies `picture` in with its top left corner at (left, top), as `Edit().Paste` would; once the texture has been
  /// edited before, the driver's copies take just that part instead of the whole picture again.
  void Paste(const Image& picture, int left, int top);

  /// Whether its pixels are held besides the driver's copy.
  bool KeepsPixels() const { return !_image.pixels.empty(); }

  /// Differs between any two textures, and changes with every `Edit`.
  std::uint64_t Edition() const { return _edition; }

  /// How the renderer samples a texture.
  enum class Use {
    Surface,  ///< Repeating, with straight alpha.
    Flat,     ///< Clamped, with premultiplied alpha, so that edges do not darken.
  };

  /// Brings the driver's copy up to date and returns its name. This may change any binding.
  virtual unsigned Prepare(Use use) const;
  /// Whether `Prepare` has nothing left to do for that use.
  virtual bool IsPrepared(Use use) const;

  /// Keeps `texture` to bring to the driver for `use` while a cover next hides the screen, unless a frame draws it
  /// first: what loads under a cover, such as the pictures of the screen that opens as it goes, is then all drawn at
  /// once in the frame that shows it.
  static void PrepareUnderCover(std::weak_ptr<const Texture> texture, Use use);
  /// Brings those kept to the driver, the first kept first, while `pixels` lasts, and forgets those done or gone.
  static void PrepareKept(std::int64_t& pixels);

 protected:
  /// A texture without pixels in memory.
  Texture(int width, int height);

 private:
  static std::uint64_t NextEdition();
  /// Brings the pixels back when only the driver has them: from its straight copy, or else from the file.
  void RecoverPixels() const;

  mutable Image _image;
  /// What the pixels were decoded from, until they are edited or the driver has a straight copy.
  mutable std::shared_ptr<const Bytes> _file;
  std::uint64_t _edition = NextEdition();
  bool _edited = false;  ///< Pictures that change are drawn at their own size and go without mip levels.
  mutable GpuObject _surface{GpuKind::Texture};
  mutable GpuObject _flat{GpuKind::Texture};
};

}  // namespace engine
