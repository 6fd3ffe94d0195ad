#pragma once

#include "base/Event.h"
#include "engine/scene/MethodCalls.h"
#include "engine/ui/controls/Selectable.h"

/// One choice out of a list, which opens above everything as the object "Dropdown List". A touch anywhere else lands on
/// the button "Blocker" and closes it. The list is a clone of `_list`, in which the one toggle stands for each option.
class Dropdown : public Selectable {
  COMPONENT(Dropdown, Selectable)

  /// Raised at once, and only on a change.
  Event<int> onValueChanged;
  /// Raised once the list and the blocker exist.
  Event<> onOpened;

  int Value() const { return _value; }
  void SetValue(int value) { Set(value, true); }
  void SetValueSilently(int value) { Set(value, false); }
  /// An option written "@Key" follows the language.
  const std::vector<std::string>& Options() const { return _options; }
  void SetOptions(std::vector<std::string> options);
  void AddOption(std::string option);
  Ref<Text> Caption() const { return _caption; }
  Ref<RectTransform> ListTemplate() const { return _list; }

  bool IsOpen() const { return static_cast<bool>(_openList); }
  void Show();
  void Hide();
  /// Closes the list that is open, if any, and says whether there was one: the back key closes it before the screen
  /// that it lies over.
  static bool HideOpenList();

  void Describe(Fields& f) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(const PointerEvent&) override { Show(); }

 private:
  void Set(int value, bool notify);
  void ShowValue();
  /// Gives the item of the current value.
  Ref<RectTransform> FillList();
  void KeepListOnScreen();
  void AddBlocker(int sortingOrder);

  int _value = 0;
  std::vector<std::string> _options;
  Ref<Text> _caption;
  Ref<RectTransform> _list;
  MethodCalls _changed, _opened;

  Ref<RectTransform> _openList;
  Ref<SceneObject> _blocker;
};
