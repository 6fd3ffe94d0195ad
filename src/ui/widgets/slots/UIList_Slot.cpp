/*
 * Draws the parts common to all slots and sorts clicks into focused and ordinary ones. OnWake ties
 * the button to ClickButton, which hands over to the hooks of the derived class. Setters write
 * straight to the widgets, so Release has to run before a reused slot is filled again.
 */
#include "ui/widgets/slots/UIList_Slot.h"

#include "ui/widgets/Drawing.h"

using namespace Drawing;

DEFINE_COMPONENT(UIList_Slot)

void UIList_Slot::Describe(Fields& f) {
  OPTIONAL_FIELDS(f, _button, _nameDest, _descDest, _backgrounds, _backgroundCheck, _icon, _iconShade, _defaultIcon,
                  _focus_Root, _onFocus_Root, _reinforce, _preventClickWhenFocused);
}

void UIList_Slot::OnWake() { Qv::UIUtils::SafeAddClickEvent(_button, {this, &UIList_Slot::ClickButton}); }

// SetIcon and SetName are virtual, so a derived slot that shows the name twice has both texts
// cleared here. Backgrounds and callbacks are not touched.
void UIList_Slot::Release() {
  SetIcon(nullptr, true);
  SetName({});
  SafeSetText(_descDest, {});
  SetFocus(false, true);
  SetReinforce(0);
}

void UIList_Slot::SetIcon(const Ptr<IconTableData>& pIcon) { SetIcon(SpriteOf(pIcon), true); }

void UIList_Slot::SetIcon(const Ptr<Sprite>& pSprite, bool bDefaultIconWhenNull) {
  ShowSprite(_icon, pSprite);
  ShowSprite(_iconShade, pSprite);
  SetDefaultIconActivate(!pSprite && bDefaultIconWhenNull);
}

void UIList_Slot::SetDefaultIcon(const Ptr<Sprite>& pSprite) { SafeSetImage(_defaultIcon, pSprite); }

void UIList_Slot::SetDefaultIconActivate(bool bActive) { SafeActive(_defaultIcon, bActive); }

void UIList_Slot::SetBackgroundColor(Color color) {
  for (const Ref<Image> background : _backgrounds) SafeSetColor(background, color);
}

void UIList_Slot::SetBackgroundImage(int nGrade) {
  // Enables at most one background. With three of them, grade 1 leaves only the second on, while
  // -1 or 3 turns all of them off.
  for (int i = 0; i < std::ssize(_backgrounds); ++i) SafeEnable(_backgrounds[i], i == nGrade);
}

void UIList_Slot::SetName(std::string_view szKey) { ShowText(_nameDest, Localised(szKey)); }

void UIList_Slot::SetDesc(std::string_view szText, bool bIsLocalstring) {
  ShowText(_descDest, bIsLocalstring ? Localised(szText) : std::string(szText));
}

void UIList_Slot::SetReinforce(int64_t n, std::string_view szFormatKey) {
  // 5 gives "5" without a format and "+5" with "+{0}"; 0 gives an empty text.
  SafeSetText(_reinforce, n < 1 ? std::string() : szFormatKey.empty() ? std::to_string(n) : Localised(szFormatKey, n));
}

void UIList_Slot::SetFocus(bool bFocus, bool bPreventClick) {
  SafeActive(_focus_Root, bFocus);
  _preventClickWhenFocused = bPreventClick;
}

bool UIList_Slot::IsFocused() const { return _focus_Root && _focus_Root->IsActiveAndEnabled(); }

void UIList_Slot::SetOnFocus(bool bOn) { SafeEnable(_onFocus_Root, bOn); }

void UIList_Slot::SetButtonEnable(bool bEnable) { SafeSetInteractable(_button, bEnable); }

void UIList_Slot::ClickButton() {
  // The focused hook runs first, and the ordinary click follows only if SetFocus was told not to
  // prevent it.
  if (IsFocused()) {
    OnClickWhenFocused();
    if (_preventClickWhenFocused) return;
  }
  OnClickButton();
}
