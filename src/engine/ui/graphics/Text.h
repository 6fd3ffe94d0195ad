#pragma once

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/layout/Placement.h"
#include "engine/ui/text/TextLayout.h"

/// A label. It wraps, and shrinks when its rectangle is too small. In a template, text="@Key" follows the language.
class Text : public Graphic {
  COMPONENT(Text, Graphic)

  /// How keys become texts. Without one, a key is shown as it is.
  static inline std::string (*translator)(std::string_view key) = nullptr;
  /// Makes every label that shows a key look it up again.
  static void RetranslateAll();

  const std::string& GetText() const;
  /// Costs nothing when the text is the same. The label no longer follows a key.
  void SetText(std::string_view text);
  /// Shows the key's text now and after every change of language.
  void SetKey(std::string_view key);
  /// The lines on the screen, without tags, joined by spaces.
  std::string ShownText() const;

  float FontSize() const { return _font; }
  void SetFontSize(float size);
  /// The name of an installed font family; empty for the game's own.
  const std::string& FontFamily() const { return _family; }
  void SetFontFamily(const std::string& family);
  Alignment GetAlignment() const { return _align; }
  void SetAlignment(Alignment alignment);
  /// Shows tags instead of obeying them: for whatever players have written.
  void SetPlain(bool plain);
  void SetWrap(bool wrap);
  Color OutlineColor() const { return _outlineColor; }
  void SetOutlineColor(Color color) { _outlineColor = color; }
  void SetGradient(Color top, Color bottom);

  /// On one line.
  float PreferredWidth() const { return MeasureWidth(); }
  /// At the rectangle's width.
  float PreferredHeight() const;
  /// Whether it is too large for its rectangle even after shrinking.
  bool Overflows() const { return Layout().Overflows(); }
  /// Fitted to the rectangle, whose bottom left corner is its origin.
  const TextLayout& Layout() const;

  void Describe(Fields& f) override;
  bool SetAttribute(std::string_view name, std::string_view value) override;
  float MeasureWidth() const override;
  float MeasureHeight(float width) const override;
  void Draw(Painter& painter) override;

 private:
  const TextLayout& Styled() const;
  void Restyle();
  void Retranslate();

  mutable std::string _shown;
  std::string _key;
  float _font = 32;
  std::string _family;
  /// The share of its size that the text may shrink to.
  float _shrink = 0.6f;
  Alignment _align = Alignment::Left();
  bool _bold = false, _italic = false, _plain = false, _wrap = true, _ellipsis = false;
  float _lineSpacing = 1;
  float _outline = 0;
  Color _outlineColor{0.02f, 0.03f, 0.08f};
  Color _gradientTop = Color::White(), _gradientBottom = Color::White();
  Vector2 _shadow;
  Color _shadowColor{0, 0, 0, 0.55f};

  mutable TextLayout _layout;
  mutable bool _styled = false;
  mutable int _translation = 0;
};
