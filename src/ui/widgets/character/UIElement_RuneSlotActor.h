#pragma once

#include "ui/widgets/character/UIElement_RuneSlot.h"

class IUserDataConstruct;
class UIElement_CharStatus;
struct ServerData_Actor;
struct ServerData_Actor_Client;

/// A character's rune socket, with how far the rune's set has come on that character.
class UIElement_RuneSlotActor : public UIElement_RuneSlot {
  COMPONENT(UIElement_RuneSlotActor, UIElement_RuneSlot)

  /// `nSetCount` is how many of the owner's runes belong to the rune's set. Without an owner or user no set effect
  /// counts as active.
  void Set(Ptr<ServerData_Actor> pOwner, Ref<IUserDataConstruct> pUser, Ptr<ServerData_Item_Rune> pRune, int nSlot,
           int nSetCount, bool bIgnoreClick);

  void Describe(Fields& f) override;

 protected:
  bool HoldsSymbols() const override { return true; }
  void OnClickSet() override;
  void OnClickChange() override;
  bool Request_UnEquip(Callback<eServerResult::e> pOnResult) override;

 private:
  void ShowSetProgress(Ref<IUserDataConstruct> user, int setCount);

  Ref<Text> _setItemEffectName, _setItemActivateCount;
  std::vector<Ref<UIElement_CharStatus>> _setItemStats;
  Ptr<ServerData_Actor_Client> _curOwner;
};
