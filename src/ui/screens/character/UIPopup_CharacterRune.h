#pragma once

#include "base/Color.h"
#include "framework/presentation/popup/UIPopup.h"
#include "net/eServerResult.h"

class ActorTableData_PC;
class UIElement_RuneSlotActor;
class UIFeature_ActorInfo;
class UIList_CharCard;
class UIList_Slot_ItemRune;
struct ServerData_Actor_Client;

/// A character's symbol sockets: the rune in each, the detail of the focused one, the set effect that the worn runes
/// switch on, and the ways to mount, swap, release, make and combine symbols.
class UIPopup_CharacterRune : public Qv::UIPopup {
  COMPONENT(UIPopup_CharacterRune, Qv::UIPopup)

  void Init(Ptr<ServerData_Actor_Client> pActor);
  void Refresh();
  void SetActorTableData(const Ptr<ActorTableData_PC>&) {}

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnOpen() override;
  void OnClose() override;

 private:
  void OnClickRuneSlot(Ref<UIList_Slot_ItemRune> pSlot);
  void OnClickEquip();
  void OnClickChange();
  void OnClickRelease();
  void OnClickCreate();
  void OnClickCreatedLocked();
  void OnClickCombine();
  void OnClickSetInfo();
  void OpenPicker();
  void OnReleased(eServerResult::e eResult);

  Ref<UIList_CharCard> _curActorCard;
  Ref<UIFeature_ActorInfo> _curActorInfo;
  std::vector<Ref<UIList_Slot_ItemRune>> _equipedRunes;
  Ref<UIElement_RuneSlotActor> _equipedRunesDetail;
  Ref<Text> _setEffectDest;
  Color _setEffectColorOn = Color::White(), _set5EffectColorOn = Color::White(), _setEffectColorOff = Color::White();
  Ref<Button> _btn_Equip, _btn_Change, _btn_Release, _btn_Combine, _btn_Create, _btn_Create_Locked, _btn_SetInfo;

  int _currentRuneIndex = 0;
  Ptr<ServerData_Actor_Client> _curActor;
  bool _isWaitResponse = false;
};
