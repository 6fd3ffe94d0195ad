#pragma once

#include "base/Event.h"
#include "engine/scene/MethodCalls.h"
#include "engine/ui/controls/Selectable.h"

struct TextEdit;

/// What may be typed into a field.
ENUM(InputKind, Line, Lines, Integer, Alphanumeric);

/// A text that the player edits while it is selected. Tags in it are never obeyed.
class InputField : public Selectable {
  COMPONENT(InputField, Selectable)

  InputField() { _pressScale = 1; }

  /// Raised at once, and only on a change.
  Event<const std::string&> onValueChanged;
  /// Raised on Return, and when the field loses the selection.
  Event<const std::string&> onEndEdit;

  const std::string& GetText() const { return _text; }
  /// Drops what could not have been typed.
  void SetText(std::string_view text);
  void SetTextSilently(std::string_view text);
  /// In UTF-16 units; 0 means none.
  int CharacterLimit() const { return _limit; }
  void SetCharacterLimit(int limit) { _limit = limit; }
  bool IsEditing() const { return _editing; }
  Ref<Text> Label() const { return _label; }
  Ref<Text> Placeholder() const { return _placeholder; }

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnFrame() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnSelectionChanged(bool selected) override;
  void FinishDrawing(Painter& painter) override;

 private:
  bool Accepts(char32_t code, size_t position) const;
  void Insert(std::u32string& text, std::string_view addition);
  void Apply(const TextEdit& edit);
  void Store(const std::u32string& text, bool notify);
  void ShowValue();
  Rect CaretRect() const;

  std::string _text;
  int _limit = 0;
  InputKind _kind = InputKind::Line;
  bool _readOnly = false;
  Ref<Text> _label, _placeholder;
  MethodCalls _changed, _submitted;

  bool _editing = false;
  /// In code points.
  size_t _caret = 0;
  std::string _composition;
  size_t _compositionLength = 0;
  double _lastEditTime = 0;
};
