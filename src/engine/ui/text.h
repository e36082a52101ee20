#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/graphic.h"
#include "engine/ui/text/text_layout.h"

namespace engine {

class Font;

/// A label or a paragraph. It wraps at its rectangle's width, and shrinks until it fits, so it is never clipped.
class Text final : public Graphic {
 public:
  enum class Align { Left, Center, Right };
  enum class VerticalAlign { Top, Middle, Bottom };

  /// Gives the text of an id in the player's language, or nothing for an unknown id.
  using Translator = std::function<std::optional<std::string>(std::string_view id)>;

  static constexpr Color kInk{0.329f, 0.188f, 0.122f, 1};

  /// Setting it again makes every label that shows an id look it up anew.
  static void SetTranslator(Translator translator);
  /// The id itself while there is no translator.
  static std::optional<std::string> Translate(std::string_view id);

  static void SetFont(std::shared_ptr<Font> font);
  static Font* GetFont();

  Text() { color = kInk; }

  void Declare(Fields& fields) override;
  void Paint(Painter& painter, const Rect& rect) override;

  const std::string& GetText();
  void SetText(std::string_view text);
  void SetTextId(std::string_view id);
  /// In place of the font that all other texts share.
  void SetOwnFont(std::shared_ptr<Font> font);

  /// The room that it needs at its full size, without wrapping or when wrapped at `width`.
  float PreferredWidth();
  float PreferredHeight(float width);
  float PreferredHeight();

  /// Where the letters lie in an element of that shape.
  Rect InkRect(const Rect& rect);

  float size = 36;  ///< Units to the em.
  float lineHeight = 1.4f;
  Align align = Align::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = true;
  bool shrink = true;
  float outline = 0;  ///< Units; for the few texts that stand over the scene.
  Color outlineColor = kWhite;
  bool showsCaret = false;

 private:
  /// What `_layout` was last broken for.
  struct Fitting {
    bool operator==(const Fitting&) const = default;

    Vec2 box{-1};
    float size = 0;
    bool wrap = false;
  };

  Font* FontInUse() const { return _ownFont ? _ownFont.get() : GetFont(); }
  void Shape();
  /// Returns the size at which it fits.
  float FitInto(Vec2 box, bool mayShrink);
  Vec2 LineOrigin(const Rect& rect, float fittedSize, std::size_t index) const;
  void PaintGlyphs(Painter& painter, const Rect& rect, float fittedSize, float growth, const Color& tint) const;

  std::string _text;
  std::string _id;
  std::shared_ptr<Font> _ownFont;
  int _translation = -1;  ///< Which translator gave `_text`.
  bool _isShaped = false;
  float _naturalWidth = 0;  ///< Ems.
  TextLayout _layout;
  Fitting _fitting;
  float _fittedSize = 0;
};

}  // namespace engine
