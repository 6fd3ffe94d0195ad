#include "ui/widgets/store/UIList_StoreTab.h"

#include "ui/lobby/badges/RedDotWidgets.h"
#include "ui/widgets/Drawing.h"

DEFINE_COMPONENT(UIList_StoreTab)

using namespace Drawing;

void UIList_StoreTab::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _toggle_Tab, _desc, _onImage);
  OPTIONAL_FIELDS(f, _storeRedDot, _selectDesc);
}

void UIList_StoreTab::SetData(eStoreMenu::e eMenuType, const std::string& szDesc) {
  _menuType = eMenuType;
  // Named after its menu, so that a lesson or a script can point at it.
  Object()->SetName(std::string(Enums::Name(eMenuType)));
  SafeSetText(_desc, Localised(szDesc));
  SafeSetText(_selectDesc, Localised(szDesc));
  if (_storeRedDot) _storeRedDot->Set(eMenuType);
}
