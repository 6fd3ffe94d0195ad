/*
 * Shows a label whose words are either set directly or looked up lazily from a key. Setters that
 * affect the layout only mark it stale through Restyle; the next measurement, draw or query goes
 * through Styled, which has GetText refresh the words and then restyles the one cached TextLayout.
 * Const methods fill that cache, so it and the shown words are mutable.
 */
#include "engine/ui/graphics/Text.h"

#include "base/Text.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Fonts.h"

DEFINE_COMPONENT(Text)

namespace {

const TemplateElement kElement("Text", {"RectTransform", "Text"});

constexpr Color kGrayedColor{0.8f, 0.82f, 0.88f};
constexpr char kKeyMark = '@';
/// Counts the changes of language, so that a label which was inactive through one can tell.
int currentTranslation = 1;

}  // namespace

// The counter goes up first, so that a lookup made from here on counts as stale. The labels found
// are only invalidated; each calls the translator when its text is next asked for.
void Text::RetranslateAll() {
  ++currentTranslation;
  for (const Ref<Text> text : Scene::FindComponents<Text>()) text->Retranslate();
}

void Text::Retranslate() {
  if (!_key.empty()) Restyle();
}

// A label's own number starts at 0 and the counter at 1, so a key is looked up on first use, and
// again once per change of language.
const std::string& Text::GetText() const {
  if (!_key.empty() && _translation != currentTranslation) {
    _translation = currentTranslation;
    _shown = translator ? translator(_key) : _key;
    _styled = false;
  }
  return _shown;
}

void Text::SetText(std::string_view text) {
  // Comes before the early return, so the label stops following its key even when the words stay
  // the same.
  _key.clear();
  if (text == _shown) return;
  _shown = text;
  Restyle();
}

void Text::SetKey(std::string_view key) {
  if (key.empty()) return SetText("");
  if (key == _key) return;
  _key = key;
  // 0 never equals the counter, which forces a lookup of the new key.
  _translation = 0;
  Restyle();
}

std::string Text::ShownText() const { return Strings::Join(" ", Layout().Lines()); }

void Text::SetFontSize(float size) {
  if (std::exchange(_font, size) != size) Restyle();
}

void Text::SetFontFamily(const std::string& family) {
  if (std::exchange(_family, family) != family) Restyle();
}

void Text::SetAlignment(Alignment alignment) {
  if (std::exchange(_align, alignment) != alignment) Restyle();
}

void Text::SetPlain(bool plain) {
  if (std::exchange(_plain, plain) != plain) Restyle();
}

void Text::SetWrap(bool wrap) {
  if (std::exchange(_wrap, wrap) != wrap) Restyle();
}

// Needs no Restyle: the colours are read when Draw builds its paint and do not affect the layout.
void Text::SetGradient(Color top, Color bottom) {
  _gradientTop = top;
  _gradientBottom = bottom;
}

void Text::Restyle() {
  _styled = false;
  Transform()->InvalidateLayout();
}

const TextLayout& Text::Styled() const {
  // Must come before the check of _styled, which a fresh lookup clears.
  GetText();
  if (_styled) return _layout;
  _styled = true;
  _layout.SetText(_shown);
  _layout.SetStyle({.size = _font,
                    .family = Fonts::Family(_family),
                    .bold = _bold,
                    .italic = _italic,
                    .richText = !_plain,
                    .wrap = _wrap,
                    .truncate = _ellipsis,
                    .minSize = _font * _shrink,
                    .lineSpacing = _lineSpacing,
                    .alignment = _align.point});
  return _layout;
}

const TextLayout& Text::Layout() const {
  _layout.SetBox(Transform()->Size());
  return Styled();
}

float Text::PreferredHeight() const {
  // Brings the rectangle's width up to date before the text is wrapped to it.
  Transform()->UpdateLayout();
  return MeasureHeight(Transform()->Width());
}

float Text::MeasureWidth() const { return Styled().PreferredWidth(); }

float Text::MeasureHeight(float width) const { return Styled().PreferredHeight(width); }

void Text::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _shown, _key, _font, _family, _shrink, _align, _bold, _italic, _plain, _wrap, _ellipsis, _lineSpacing);
  FIELDS(f, _outline, _outlineColor, _gradientTop, _gradientBottom, _shadow, _shadowColor);
}

bool Text::SetAttribute(std::string_view name, std::string_view value) {
  if (name != "text") return false;
  const bool isKey = value.starts_with(kKeyMark);
  _key = isKey ? value.substr(1) : "";
  // In a template, a backslash followed by n becomes a line break. A key leaves the text empty
  // until GetText looks it up.
  _shown = isKey ? "" : Strings::Replace(value, "\\n", "\n");
  return true;
}

void Text::Draw(Painter& painter) {
  const Rect area = Transform()->LocalRect();
  if (GetText().empty() || !painter.List().IsVisible(painter.ToScreen(area))) return;

  TextPaint paint{.color = ShownColor() * painter.tint,
                  .gradientTop = _gradientTop,
                  .gradientBottom = _gradientBottom,
                  .outlineWidth = _outline,
                  .outlineColor = _outlineColor,
                  .shadowOffset = _shadow,
                  .shadowColor = _shadow == Vector2{} ? Color::Clear() : _shadowColor};
  // Not the colour's own grey, which for a dark label on a bright button could not be read.
  if (_gray || painter.gray) paint.color = kGrayedColor.WithAlpha(paint.color.a);
  Layout().Draw(painter.List(), {painter.ToScreen(area.Min()), painter.XAxis(), painter.YAxis()}, paint);
}
