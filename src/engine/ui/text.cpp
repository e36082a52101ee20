/*
 * Shows text in stages that each keep their result: finding the words, shaping them into glyphs,
 * breaking them into lines for a box, and painting. Each measuring or painting call runs the
 * earlier stages first, so callers need no fixed order. The layout counts in ems and is multiplied
 * by the font size at the end. The translator and the common font are shared by all texts, while a
 * text may bring its own font.
 */
#include "engine/ui/text.h"

#include "engine/scene/node.h"
#include "engine/ui/painter.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/font.h"

namespace engine {
namespace {

constexpr float kMiddleToBaseline = 0.35f;  // Ems: centres Latin capitals and Japanese characters alike.
constexpr float kCaretWidth = 0.08f;        // Ems.

Text::Translator currentTranslator;
int translatorCount = 0;
std::shared_ptr<Font> currentFont;

/// 0, 0.5 or 1 for the three values of an alignment.
template <class Alignment>
float Share(Alignment alignment) {
  return static_cast<float>(alignment) / 2;
}

}  // namespace

ENGINE_COMPONENT(Text);

void Text::SetTranslator(Translator translator) {
  currentTranslator = std::move(translator);
  // Labels are not told of the change: each compares this count with the one it last translated
  // at.
  ++translatorCount;
}

std::optional<std::string> Text::Translate(std::string_view id) {
  return currentTranslator ? currentTranslator(id) : std::string(id);
}

void Text::SetFont(std::shared_ptr<Font> font) { currentFont = std::move(font); }
Font* Text::GetFont() { return currentFont.get(); }

void Text::SetOwnFont(std::shared_ptr<Font> font) {
  _ownFont = std::move(font);
  _isShaped = false;
}

void Text::Declare(Fields& fields) {
  Graphic::Declare(fields);
  fields("text", _text);
  fields("id", _id);
  fields("size", size);
  fields("lineHeight", lineHeight);
  fields("align", align);
  fields("verticalAlign", verticalAlign);
  fields("wrap", wrap);
  fields("shrink", shrink);
  fields("outline", outline);
  fields("outlineColor", outlineColor);
}

const std::string& Text::GetText() {
  // An unknown id also stores the count, so it shows nothing and is logged once for each
  // translator, not at every call.
  if (!_id.empty() && _translation != translatorCount) {
    const std::optional<std::string> translated = Translate(_id);
    if (!translated) LogError("{0} shows the text {1}, which no loaded table has.", GetNode().Path(), _id);
    _text = translated.value_or("");
    _translation = translatorCount;
    _isShaped = false;
  }
  return _text;
}

void Text::SetText(std::string_view text) {
  // Cleared even when the text is the same, or the next translator would replace it.
  _id.clear();
  if (text == _text) return;
  _text = text;
  _isShaped = false;
}

void Text::SetTextId(std::string_view id) {
  _id = id;
  // The count is never negative, so the next `GetText` looks the id up and has the text shaped
  // again.
  _translation = -1;
}

float Text::PreferredWidth() {
  Shape();
  return _naturalWidth * size;
}

float Text::PreferredHeight(float width) {
  // The height of 0 is not used, since a text that may not shrink ignores it.
  FitInto({width, 0}, /*mayShrink=*/false);
  return _layout.Height(lineHeight) * size;
}

float Text::PreferredHeight() { return PreferredHeight(RectOf(GetNode()).Size().x); }

Rect Text::InkRect(const Rect& rect) {
  const float fittedSize = FitInto(rect.Size(), shrink);
  const Vec2 ink = Vec2(_layout.Width(), _layout.Height(lineHeight)) * fittedSize;
  // Heights grow upwards, hence the reversed share: ink of 40 at the top of a box of 100 starts 60
  // above its lower edge.
  const Vec2 corner = rect.min + (rect.Size() - ink) * Vec2(Share(align), 1 - Share(verticalAlign));
  return {corner, corner + ink};
}

void Text::Paint(Painter& painter, const Rect& rect) {
  if (!FontInUse()) return;
  const float fittedSize = FitInto(rect.Size(), shrink);
  // The outline goes beneath the letters and takes their alpha, so both fade together.
  if (outline > 0) PaintGlyphs(painter, rect, fittedSize, outline, outlineColor * Color(1, 1, 1, color.a));
  PaintGlyphs(painter, rect, fittedSize, 0, color);

  if (!showsCaret) return;
  const Rect ink = InkRect(rect);
  const Vec2 half = Vec2(kCaretWidth, 1.1f) * fittedSize / 2.0f;
  // Leaves half a caret's width of space after the ink: at a size of 36 the caret is 2.88 wide and
  // starts 1.44 to the right.
  const Vec2 centre(ink.max.x + 2 * half.x, ink.Center().y);
  painter.Quad(nullptr, {centre - half, centre + half}, Painter::kWholeTexture, color);
}

void Text::Shape() {
  // Must come before the test below, because a new translation clears `_isShaped`.
  const std::string& text = GetText();
  if (_isShaped || !FontInUse()) return;
  _layout.Shape(FontInUse()->GetTypeface(), text);
  _layout.Break(TextLayout::kUnbounded);
  _naturalWidth = _layout.Width();
  // The unbounded break replaced the lines, so the remembered box no longer describes them.
  _fitting = {};
  _isShaped = true;
}

float Text::FitInto(Vec2 box, bool mayShrink) {
  Shape();
  const Fitting wanted{{box.x, mayShrink ? box.y : TextLayout::kUnbounded}, size, wrap};
  if (wanted == _fitting) return _fittedSize;
  _fitting = wanted;
  if (mayShrink) return _fittedSize = _layout.Fit(box, size, lineHeight, wrap);
  // The layout is measured in ems: a box of 360 at a size of 36 is 10 wide.
  _layout.Break(wrap ? box.x / size : TextLayout::kUnbounded);
  return _fittedSize = size;
}

Vec2 Text::LineOrigin(const Rect& rect, float fittedSize, std::size_t index) const {
  const float blockHeight = _layout.Height(lineHeight) * fittedSize;
  const float blockMiddle = rect.max.y - (rect.Size().y - blockHeight) * Share(verticalAlign) - blockHeight / 2;
  // Three lines count 1, 0 and -1. With a line height of 1.4 the first baseline lies 1.05 ems
  // above the block's middle and the last 1.75 below it.
  const float linesAboveMiddle = static_cast<float>(_layout.Lines().size() - 1) / 2 - static_cast<float>(index);
  return {rect.min.x + (rect.Size().x - _layout.Lines()[index].width * fittedSize) * Share(align),
          blockMiddle + (linesAboveMiddle * lineHeight - kMiddleToBaseline) * fittedSize};
}

void Text::PaintGlyphs(Painter& painter, const Rect& rect, float fittedSize, float growth, const Color& tint) const {
  GlyphAtlas& atlas = FontInUse()->Atlas();
  const float pixelsPerUnit = painter.SteadyPixelsPerUnit();
  for (std::size_t i = 0; i < _layout.Lines().size(); ++i) {
    Vec2 pen = LineOrigin(rect, fittedSize, i);
    if (!painter.Shows(pen.y - fittedSize, pen.y + 2 * fittedSize)) continue;
    // Snapped once for the line, so all its letters share one baseline.
    pen.y = painter.SnapHeight(pen.y);
    for (const TextLayout::Character& character : _layout.Characters(_layout.Lines()[i])) {
      const Vec2 at = pen;
      // The pen moves before anything is skipped, so blanks and glyphs without a picture still
      // take their room.
      pen.x += character.advance * fittedSize;
      if (character.isBlank) continue;
      // The atlas works in pixels, so its offset and size are divided back into units below.
      const GlyphAtlas::Entry& entry = atlas.Get(character.glyph, fittedSize * pixelsPerUnit, growth * pixelsPerUnit);
      if (!entry.texture) continue;
      const Vec2 corner = at + entry.offset / pixelsPerUnit;
      painter.Quad(entry.texture, {corner, corner + entry.size / pixelsPerUnit}, entry.uv, painter.Muted(tint));
    }
  }
}

}  // namespace engine
