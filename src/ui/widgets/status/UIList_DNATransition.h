#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

class Sprite;
class UIList_Slot_Actor;
struct ServerData_Actor_Client;

/// One of a character's three gene slots, with the character, for choosing where a gene goes or comes from.
class UIList_DNATransition : public Component {
  COMPONENT(UIList_DNATransition, Component)

  using ClickCallback = Callback<Ptr<ServerData_Actor_Client>>;

  /// With `nForcedLevel` of 1 or more the description is of that level; the level shown stays the slot's own.
  void Init(Ptr<ServerData_Actor_Client> pActor, int nSlot, ClickCallback pOnClick, int nForcedLevel = 0);
  void OnClickButton();

  const Ptr<ServerData_Actor_Client>& CurActor() const { return _curActor; }

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  Ref<UIList_Slot_Actor> _actorSlot;
  Ref<Text> _dnaCategory, _dnaDescription, _dnaLevel;
  Ref<Image> _dnaIcon;
  Ref<Button> _button;
  Ptr<Sprite> m_defaultIcon;
  ClickCallback _onClick;
  Ptr<ServerData_Actor_Client> _curActor;
  int _slotIndex = -1;
};
