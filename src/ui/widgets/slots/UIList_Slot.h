#pragma once

#include <string_view>
#include <vector>

#include "base/Color.h"
#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

class IconTableData;

/// What the slots of characters, items and skills share. Each `Init` starts with `Release` and ends with `onChanged`,
/// and a null record gives the empty look. A template may leave out any part.
class UIList_Slot : public Component {
  COMPONENT(UIList_Slot, Component)

  Event<> onChanged;

  void Release();
  void SetIcon(const Ptr<IconTableData>& pIcon);
  virtual void SetIcon(const Ptr<Sprite>& pSprite, bool bDefaultIconWhenNull);
  void SetDefaultIcon(const Ptr<Sprite>& pSprite);
  virtual void SetDefaultIconActivate(bool bActive);
  void SetBackgroundColor(Color color);
  /// 0 is the look without a grade.
  void SetBackgroundImage(int nGrade);
  virtual void SetName(std::string_view szKey);
  void SetDesc(std::string_view szText, bool bIsLocalstring);
  /// Shows nothing below 1. The format is a text key or a literal one such as "+{0}".
  void SetReinforce(int64_t n, std::string_view szFormatKey = {});
  /// With `bPreventClick`, a click on the focused slot reports only the focused click.
  void SetFocus(bool bFocus, bool bPreventClick = true);
  bool IsFocused() const;
  void SetOnFocus(bool bOn);
  void SetButtonEnable(bool bEnable);
  void ClickButton();

  Ref<Image> Icon() const { return _icon; }
  void SetIconImage(Ref<Image> pImage) { _icon = pImage; }
  Ref<Text> ReinForce() const { return _reinforce; }

  void Describe(Fields& f) override;
  void OnWake() override;

 protected:
  virtual void OnClickButton() = 0;
  virtual void OnClickWhenFocused() {}

  Ref<Button> _button;
  Ref<Text> _nameDest, _descDest;
  std::vector<Ref<Image>> _backgrounds;
  Ref<Image> _backgroundCheck;
  Ref<Image> _icon, _iconShade, _defaultIcon;
  Ref<Image> _focus_Root, _onFocus_Root;
  /// A level or a count.
  Ref<Text> _reinforce;
  bool _preventClickWhenFocused = true;
};
