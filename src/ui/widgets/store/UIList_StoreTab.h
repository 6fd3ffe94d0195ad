#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "game/definitions/enums/EconomyEnums.h"

class UIElement_RedDot_Store;

/// One menu tab of a store, with the badge of that menu.
class UIList_StoreTab : public Component {
  COMPONENT(UIList_StoreTab, Component)

  /// `szDesc` is the text key of the menu's name.
  void SetData(eStoreMenu::e eMenuType, const std::string& szDesc);

  Ref<Toggle> Toggle_Tab() const { return _toggle_Tab; }
  Ref<Image> OnImage() const { return _onImage; }
  eStoreMenu::e MenuType() const { return _menuType; }

  void Describe(Fields& f) override;

 private:
  Ref<Toggle> _toggle_Tab;
  Ref<Text> _desc;
  Ref<Image> _onImage;
  Ref<UIElement_RedDot_Store> _storeRedDot;
  Ref<Text> _selectDesc;
  eStoreMenu::e _menuType = eStoreMenu::Max;
};
