#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

class UIList_Slot_ItemRune;
struct ServerData_Item_Rune;

/// One row of runes that make up a set, under the set's name, painted by the set's size.
class UIList_RuneSet : public Component {
  COMPONENT(UIList_RuneSet, Component)

  using SelectCallback = Callback<Ref<UIList_RuneSet>>;

  /// The list must not be longer than the row has slots.
  void SetData(std::vector<Ptr<ServerData_Item_Rune>> vRunes, SelectCallback pOnSelected);
  const std::vector<Ptr<ServerData_Item_Rune>>& RuneList() const { return _runeList; }

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  void OnToggleSelect(bool bOn);

  Ref<Image> _img_Selected;
  Ref<Text> _text_Name;
  std::vector<Ref<UIList_Slot_ItemRune>> _list_Slots;
  Ref<Toggle> _toggle_Select;

  std::vector<Ptr<ServerData_Item_Rune>> _runeList;
  SelectCallback _onSelected;
};
