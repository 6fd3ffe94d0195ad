#pragma once

#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"

class IUserDataConstruct;
class UIElement_RuneSlotActor;
struct ServerData_Actor;

/// Another player's character's five rune sockets, with how far each rune's set has come.
class UIPopup_SimpleInfo_Rune : public Qv::UIPopup {
  COMPONENT(UIPopup_SimpleInfo_Rune, Qv::UIPopup)

  void Init(Ref<IUserDataConstruct> pUserData, Ptr<ServerData_Actor> pActor);

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;

 private:
  Ref<RectTransform> _runeSlotRoot;
  Ref<UIElement_RuneSlotActor> _runeSlotInstance;
  Qv::LocalObjectPool<UIElement_RuneSlotActor> _objectPool;
};
