/*
 * Finds, spaces and draws characters, with FreeType for the outlines and HarfBuzz for the kerning.
 * AddFace extends the chain of fonts, Find picks a face for a character, Kerning builds on two
 * such picks, and Draw takes the Glyph that Find gave. Find and Kerning remember their answers
 * until AddFace empties both maps. Distances are in ems up to Draw, which works in pixels.
 */
#include "engine/ui/text/typeface.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include <hb.h>

#include <cmath>

namespace engine {
namespace {

/// FreeType counts in 64ths of a pixel.
FT_Pos ToFixed(float pixels) { return std::lround(pixels * 64); }

// Replaces the shape by its outer border, freeing the old one. Without a stroker the shape stays
// as it was.
void Grow(FT_Library library, FT_Glyph& shape, float pixels) {
  FT_Stroker stroker;
  if (FT_Stroker_New(library, &stroker) != 0) return;
  FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_StrokeBorder(&shape, stroker, false, true);
  FT_Stroker_Done(stroker);
}

GlyphPicture ToPicture(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& bitmap = glyph.bitmap;
  Image image(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows));
  for (int y = 0; y < image.height; ++y) {
    // A row takes pitch bytes, which may exceed its width, so rows are found by pitch.
    for (int x = 0; x < image.width; ++x) image.At(x, y) = {255, 255, 255, bitmap.buffer[y * bitmap.pitch + x]};
  }
  return {std::move(image), glyph.left, glyph.top};
}

}  // namespace

struct Typeface::Library {
  Library() { FT_Init_FreeType(&handle); }
  ~Library() { FT_Done_FreeType(handle); }

  FT_Library handle = nullptr;
};

struct Typeface::Face {
  // The body runs before the members are destroyed, so both libraries let go of the bytes while
  // `file` still holds them. A face that AddFace rejected arrives here with a null shaper, which
  // HarfBuzz ignores.
  ~Face() {
    hb_font_destroy(shaper);
    FT_Done_Face(outlines);
  }

  Bytes file;  ///< Both libraries read it in place.
  float embolden = 0;
  FT_Face outlines = nullptr;
  hb_font_t* shaper = nullptr;
};

Typeface::Typeface() : _library(std::make_unique<Library>()) {}
// Members go in reverse order of declaration, so the faces close before the library that opened
// them.
Typeface::~Typeface() = default;

Result<> Typeface::AddFace(Bytes file, float embolden) {
  auto face = std::make_unique<Face>();
  // The bytes move to their final place before a library sees their address. Face lives on the
  // heap, so growing _faces does not move it.
  face->file = std::move(file);
  face->embolden = embolden;
  const Bytes& bytes = face->file;
  if (FT_New_Memory_Face(_library->handle, bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &face->outlines) != 0 ||
      !FT_IS_SCALABLE(face->outlines)) {
    return Error{"not a scalable font"};
  }

  hb_blob_t* blob = hb_blob_create(reinterpret_cast<const char*>(bytes.data()), static_cast<unsigned>(bytes.size()),
                                   HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  hb_face_t* tables = hb_face_create(blob, 0);
  face->shaper = hb_font_create(tables);
  // The font holds its own reference to the face, and the face to the blob, so these two can go.
  hb_face_destroy(tables);
  hb_blob_destroy(blob);

  _faces.push_back(std::move(face));
  _glyphs.clear();
  _kernings.clear();
  return {};
}

Glyph Typeface::Find(char32_t character) {
  const auto [entry, isNew] = _glyphs.try_emplace(character);
  if (!isNew) return entry->second;

  // Backwards, so that the first face has the last word, and lends its empty box when none has the character.
  for (auto i = static_cast<std::uint16_t>(_faces.size()); i-- > 0;) {
    const FT_Face outlines = _faces[i]->outlines;
    const auto index = static_cast<std::uint16_t>(FT_Get_Char_Index(outlines, character));
    if (index == 0 && entry->second.index != 0) continue;
    FT_Fixed advance = 0;
    FT_Get_Advance(outlines, index, FT_LOAD_NO_SCALE, &advance);
    entry->second = {i, index, static_cast<float>(advance) / outlines->units_per_EM};
  }
  return entry->second;
}

float Typeface::Kerning(char32_t left, char32_t right) {
  // The left character fills the upper 32 bits, so a pair and its reverse have separate entries.
  const auto [entry, isNew] = _kernings.try_emplace(std::uint64_t{left} << 32 | right, 0.0f);
  if (!isNew || _faces.empty()) return entry->second;
  const Glyph first = Find(left);
  if (first.face != Find(right).face) return 0;

  const Face& face = *_faces[first.face];
  const std::uint32_t pair[] = {left, right};
  hb_buffer_t* buffer = hb_buffer_create();
  hb_buffer_add_utf32(buffer, pair, 2, 0, 2);
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(face.shaper, buffer, nullptr, 0);
  unsigned count = 0;
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
  if (count == 2) {
    // A ligature gives one glyph and keeps 0. Otherwise, at 1000 units per em, a shaped advance of
    // 550 against a plain 600 gives 0.55 - 0.6 = -0.05.
    entry->second = static_cast<float>(positions[0].x_advance) / face.outlines->units_per_EM - first.advance;
  }
  hb_buffer_destroy(buffer);
  return entry->second;
}

GlyphPicture Typeface::Draw(Glyph glyph, float pixelSize, float outline) {
  if (glyph.face >= _faces.size()) return {};
  const Face& face = *_faces[glyph.face];
  // At 72 dots per inch a point is a pixel. The face is shared by all sizes, so the size is set
  // anew for each picture.
  FT_Set_Char_Size(face.outlines, 0, ToFixed(pixelSize), 72, 72);
  if (FT_Load_Glyph(face.outlines, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};

  const FT_Pos thickening = ToFixed(face.embolden * pixelSize);
  FT_Outline_Embolden(&face.outlines->glyph->outline, thickening);
  // Emboldening grows the outline up and to the right, so half is taken back to centre it: 0.05 at
  // 40 pixels adds 2 and shifts by 1.
  FT_Outline_Translate(&face.outlines->glyph->outline, -thickening / 2, -thickening / 2);

  FT_Glyph shape;
  if (FT_Get_Glyph(face.outlines->glyph, &shape) != 0) return {};
  if (outline > 0) Grow(_library->handle, shape, outline);
  GlyphPicture picture;
  if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    picture = ToPicture(*reinterpret_cast<FT_BitmapGlyph>(shape));
  }
  // The conversion frees the outline only when it succeeds, so either way one glyph is left to
  // free.
  FT_Done_Glyph(shape);
  return picture;
}

}  // namespace engine
