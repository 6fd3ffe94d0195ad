#pragma once

#include <string>

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

class Isort;

/// The sort control above an inventory list: a drop-down of sort keys, a button that turns the direction over and one
/// that opens the full sort and filter popup. Each kind edits its own saved sort state and announces the change with
/// that kind's event, so every list that follows the saved order redraws.
class UIElement_FilterBtn : public Component {
  COMPONENT(UIElement_FilterBtn, Component)

  void Refresh();
  void ChangeValue(int nValue);
  void ListUpper();
  virtual void OnClickPopup();
  void OpenDropDown();
  void CloseDropDown();

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 protected:
  /// The kind's saved state, and the event that announces its changes.
  virtual Isort* SortState() const { return nullptr; }
  virtual Event<>* SortChanged() const { return nullptr; }

  std::string _popupName;

 private:
  Ref<Dropdown> _dropdown;
  Ref<Button> _popBtn, _listUpper;
  Ref<Canvas> _overrideImage;
  Ref<RectTransform> _arrow;
  /// How much of the remaining turn the arrow makes in a second.
  float _arrowSpeed = 0.2f;
  int _nowPopupCnt = 0;
  Isort* _pSort = nullptr;
  Event<>* _sortAction = nullptr;
};

class UIElement_FilterBtn_Actor : public UIElement_FilterBtn {
  COMPONENT(UIElement_FilterBtn_Actor, UIElement_FilterBtn)
  void OnClickPopup() override;

 protected:
  Isort* SortState() const override;
  Event<>* SortChanged() const override;
};

class UIElement_FilterBtn_Equip : public UIElement_FilterBtn {
  COMPONENT(UIElement_FilterBtn_Equip, UIElement_FilterBtn)
  void OnClickPopup() override;

 protected:
  Isort* SortState() const override;
  Event<>* SortChanged() const override;
};

class UIElement_FilterBtn_Glyph : public UIElement_FilterBtn {
  COMPONENT(UIElement_FilterBtn_Glyph, UIElement_FilterBtn)
  void OnClickPopup() override;

 protected:
  Isort* SortState() const override;
  Event<>* SortChanged() const override;
};

class UIElement_FilterBtn_Symbol : public UIElement_FilterBtn {
  COMPONENT(UIElement_FilterBtn_Symbol, UIElement_FilterBtn)
  void OnClickPopup() override;

 protected:
  Isort* SortState() const override;
  Event<>* SortChanged() const override;
};
