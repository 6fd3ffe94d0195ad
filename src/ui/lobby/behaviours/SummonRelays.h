#pragma once

#include "engine/scene/Component.h"

class UIPopup_CharGatchaResult;

/// Passes the animation events of a summon's first sequence on to its popup.
class UIHelper_GatchaAni_FirstSeq : public Component {
  COMPONENT(UIHelper_GatchaAni_FirstSeq, Component)

  void OnAnimEvent_ToCharSeq();
  void OnAnimEvent_SubwayCrashed();

  void Describe(Fields& f) override;

 private:
  Ref<UIPopup_CharGatchaResult> _parent;
};

/// The same for the sequence at the door.
class UIHelper_GatchaAni_SecondSeq : public Component {
  COMPONENT(UIHelper_GatchaAni_SecondSeq, Component)

  void SetDoorBroken(int nBroken);

  void Describe(Fields& f) override;

 private:
  Ref<UIPopup_CharGatchaResult> _popup;
};
