#pragma once

#include <vector>

#include "framework/presentation/popup/UIPopup.h"

class UIElement_CharStatus;
class UIList_Slot_Actor;
struct ServerData_Actor_Client;

/// A character at a glance: its slot with its stats, or what an experience-only character is for.
class UIPopup_SimpleInfo_Actor : public Qv::UIPopup {
  COMPONENT(UIPopup_SimpleInfo_Actor, Qv::UIPopup)

  void Set(Ptr<ServerData_Actor_Client> pActor);

  void Describe(Fields& f) override;

 private:
  Ref<UIList_Slot_Actor> _actorSlot;
  Ref<SceneObject> _statsRoot;
  std::vector<Ref<UIElement_CharStatus>> _stats;
  Ref<Text> _description;
};
