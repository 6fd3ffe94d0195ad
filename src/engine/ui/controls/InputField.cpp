/*
 * Edits a line or a block of text at a caret. While the field is selected, each frame applies the
 * pending edits to a UTF-32 copy of the text, in which the caret is an index, and stores the
 * result as UTF-8. Every insertion goes through the same filter and length limit, whether typed,
 * pasted or set by code. Text still under composition is only shown at the caret, and joins the
 * stored text when the field loses the selection.
 */
#include "engine/ui/controls/InputField.h"

#include "base/Text.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Time.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Painter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/events/PointerEvents.h"
#include "engine/ui/graphics/Text.h"

DEFINE_COMPONENT(InputField)

namespace {

const TemplateElement kElement("Input", {"RectTransform", "InputField"});

constexpr float kCaretWidth = 3;
constexpr double kBlinkSeconds = 1;

// The limit counts UTF-16 units, so a character beyond U+FFFF, such as most emoji, takes two.
int Utf16Units(char32_t code) { return code > 0xFFFF ? 2 : 1; }

}  // namespace

void InputField::SetText(std::string_view text) {
  const std::string before = _text;
  SetTextSilently(text);
  if (_text == before) return;
  // A copy, because a listener may change the text while the others are still being told.
  const std::string now = _text;
  _changed(std::any(now));
  onValueChanged(now);
}

void InputField::SetTextSilently(std::string_view text) {
  if (text == _text) return;
  std::u32string accepted;
  // Insert() writes at the caret, so it has to start at 0 for the empty string. It ends up behind
  // the accepted text.
  _caret = 0;
  Insert(accepted, text);
  Store(accepted, false);
}

bool InputField::Accepts(char32_t code, size_t position) const {
  const bool isDigit = code >= U'0' && code <= U'9';
  switch (_kind) {
    case InputKind::Integer: return isDigit || (code == U'-' && position == 0);
    case InputKind::Alphanumeric: return isDigit || (code >= U'a' && code <= U'z') || (code >= U'A' && code <= U'Z');
    default: return code >= U' ' || (code == U'\n' && _kind == InputKind::Lines);
  }
}

void InputField::Insert(std::u32string& text, std::string_view addition) {
  int length = 0;
  for (const char32_t code : text) length += Utf16Units(code);
  for (const char32_t code : Strings::ToUtf32(addition)) {
    // The position is the caret's, not the one in the addition: for an integer "a-12" gives "-12",
    // as the dropped letter leaves the caret at 0.
    if (!Accepts(code, _caret)) continue;
    length += Utf16Units(code);
    // The first character that does not fit ends the insertion, even if a shorter one follows:
    // with a limit of 5, "abcd" and an emoji would make 6. A limit of 0 means none.
    if (_limit > 0 && length > _limit) return;
    text.insert(_caret++, 1, code);
  }
}

void InputField::Store(const std::u32string& text, bool notify) {
  const std::string now = Strings::ToUtf8(text);
  const bool changed = std::exchange(_text, now) != now;
  // Shown even if the text is the same, since the composition is drawn at the caret, which may
  // have moved.
  ShowValue();
  if (!changed || !notify) return;
  _changed(std::any(now));
  onValueChanged(now);
}

void InputField::Apply(const TextEdit& edit) {
  std::u32string text = Strings::ToUtf32(_text);
  // Inserting or erasing beyond the end would throw, so the caret is brought into range first.
  _caret = std::min(_caret, text.size());
  _lastEditTime = Time::UnscaledNow();
  Insert(text, edit.typed);
  switch (edit.key) {
    case KeyCode::Backspace:
      if (_caret > 0) text.erase(--_caret, 1);
      break;
    // At the end of the text this erases nothing.
    case KeyCode::Delete: text.erase(_caret, 1); break;
    case KeyCode::LeftArrow: _caret -= _caret > 0; break;
    case KeyCode::RightArrow: _caret += _caret < text.size(); break;
    case KeyCode::Home: _caret = 0; break;
    case KeyCode::End: _caret = text.size(); break;
    case KeyCode::C:
      if (edit.control) Platform::Get().SetClipboardText(_text);
      break;
    case KeyCode::V:
      if (edit.control) Insert(text, Platform::Get().ClipboardText());
      break;
    case KeyCode::Return:
    case KeyCode::KeypadEnter:
      if (_kind == InputKind::Lines) {
        Insert(text, "\n");
        break;
      }
      PointerEvents::Select(nullptr);
      return _submitted(std::any(_text));
    default: break;
  }
  Store(text, true);
}

void InputField::ShowValue() {
  std::u32string shown = Strings::ToUtf32(_text);
  const std::u32string composing = Strings::ToUtf32(_composition);
  _compositionLength = composing.size();
  // The composition goes only into the shown copy; _text stays without it.
  shown.insert(std::min(_caret, shown.size()), composing);
  _label->SetPlain(true);
  _label->SetWrap(_kind == InputKind::Lines);
  _label->SetText(Strings::ToUtf8(shown));
  // While the field takes typing its caret stands alone, where the hint would otherwise run through it.
  if (_placeholder) _placeholder->SetEnabled(shown.empty() && !_editing);
}

Rect InputField::CaretRect() const {
  // The label also holds the composition, so the caret stands behind it: at 2 with three composing
  // characters, it is drawn at index 5.
  Rect caret = _label->Layout().CaretRect(static_cast<int>(_caret + _compositionLength));
  // The text layout counts from the label's lower left corner, so this moves the caret into the
  // label's local space; OnPointerDown() does the reverse.
  const Vector2 corner = _label->Transform()->LocalRect().Min();
  return {caret.x + corner.x, caret.y + corner.y, kCaretWidth, caret.height};
}

void InputField::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _text, _limit, _kind, _readOnly, _changed, _submitted);
  CONTROL_PART(f, _label);
  CONTROL_PART(f, _placeholder);
}

void InputField::OnEnable() {
  Base::OnEnable();
  ShowValue();
}

void InputField::OnFrame() {
  if (!_editing) return;
  // An edit may end the entry, as Return does on a single line, so the state is checked again
  // before each one.
  for (size_t index = 0; _editing && index < Input::TextEdits().size(); ++index) Apply(Input::TextEdits()[index]);
  if (!_editing || _composition == Input::Composition()) return;
  _composition = Input::Composition();
  ShowValue();
}

void InputField::OnPointerDown(const PointerEvent& event) {
  Base::OnPointerDown(event);
  const std::optional<Vector2> point = _label->Transform()->ScreenToLocal(event.position);
  // During composition the label holds more characters than _text, and an index found in it would
  // not fit.
  if (!_editing || !point || !_composition.empty()) return;
  _caret = _label->Layout().CaretIndexAt(*point - _label->Transform()->LocalRect().Min());
  _lastEditTime = Time::UnscaledNow();
}

void InputField::OnSelectionChanged(bool selected) {
  Base::OnSelectionChanged(selected);
  if (_readOnly || selected == _editing) return;
  // Set before the text is shown again, as ShowValue() hides the placeholder by it.
  _editing = selected;
  if (selected) {
    _caret = Strings::ToUtf32(_text).size();
    // The caret shows from the moment the field is taken, rather than at some point of its blink.
    _lastEditTime = Time::UnscaledNow();
    ShowValue();
    Input::BeginTextEntry(Transform()->ScreenRect());
    return;
  }
  Input::EndTextEntry();
  // The syllable under composition is on the screen, so the player takes it for typed.
  Apply({.typed = std::exchange(_composition, "")});
  onEndEdit(std::string(_text));
}

void InputField::FinishDrawing(Painter& painter) {
  // Each edit restarts the blink: the caret is visible 0.3 seconds after it and hidden at 0.7.
  if (!_editing || std::fmod(Time::UnscaledNow() - _lastEditTime, kBlinkSeconds) > kBlinkSeconds / 2) return;
  // A copy is moved to the label, which leaves the caller's painter in place.
  Painter onLabel = painter;
  onLabel.MoveTo(*_label->Object());
  onLabel.Quad({}, CaretRect(), {}, _label->GetColor());
}
