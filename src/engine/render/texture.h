#pragma once

#include "engine/assets/asset.h"
#include "engine/assets/image.h"
#include "engine/render/gpu_object.h"

namespace engine {

/// A picture to draw with; "Name.webp" in a bundle. It reaches the graphics driver when it is first drawn, and once it
/// has been drawn on a surface only the driver keeps it.
class Texture : public Asset {
 public:
  static constexpr std::string_view kSuffix = kPictureSuffix;
  static Result<std::shared_ptr<Texture>> Load(AssetReader& reader);

  explicit Texture(Image image) : _image(std::move(image)) {}

  int Width() const { return _image.width; }
  int Height() const { return _image.height; }
  Vec2 Size() const { return Vec2(Width(), Height()); }

  /// For changing the picture, its size included. The change shows from the next draw on.
  Image& Edit();

  /// Differs between any two textures, and changes with every `Edit`.
  std::uint64_t Edition() const { return _edition; }

  /// How the renderer samples a texture.
  enum class Use {
    Surface,  ///< Repeating, with straight alpha.
    Flat,     ///< Clamped, with premultiplied alpha, so that edges do not darken.
  };

  /// Brings the driver's copy up to date and returns its name. This may change any binding.
  virtual unsigned Prepare(Use use) const;

 protected:
  /// A texture without pixels in memory.
  Texture(int width, int height);

 private:
  static std::uint64_t NextEdition();
  /// Brings the pixels back from the driver when only it has them.
  void RecoverPixels() const;

  mutable Image _image;
  std::uint64_t _edition = NextEdition();
  bool _edited = false;  ///< Pictures that change are drawn at their own size and go without mip levels.
  mutable GpuObject _surface{GpuKind::Texture};
  mutable GpuObject _flat{GpuKind::Texture};
};

}  // namespace engine
