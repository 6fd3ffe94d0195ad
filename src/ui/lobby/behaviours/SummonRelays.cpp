/*
 * Hands animation events on to the summon's result popup and keeps no state of its own. The popup
 * reference is used without a null check, so it has to be set beforehand.
 */
#include "ui/lobby/behaviours/SummonRelays.h"

#include "ui/screens/store/UIPopup_CharGatchaResult.h"

DEFINE_COMPONENT(UIHelper_GatchaAni_FirstSeq)
DEFINE_COMPONENT(UIHelper_GatchaAni_SecondSeq)

void UIHelper_GatchaAni_FirstSeq::Describe(Fields& f) {
  FIELDS(f, _parent);
  METHODS(f, OnAnimEvent_ToCharSeq, OnAnimEvent_SubwayCrashed);
}

void UIHelper_GatchaAni_FirstSeq::OnAnimEvent_ToCharSeq() { _parent->OnAnimEvent_SceneToDoor(); }

void UIHelper_GatchaAni_FirstSeq::OnAnimEvent_SubwayCrashed() { _parent->OnAnimEvent_SubwayCrashed(); }

void UIHelper_GatchaAni_SecondSeq::Describe(Fields& f) {
  FIELDS(f, _popup);
  METHODS(f, SetDoorBroken);
}

// The value goes on unchanged, so SetDoorImage() decides which numbers count.
void UIHelper_GatchaAni_SecondSeq::SetDoorBroken(int nBroken) { _popup->SetDoorImage(nBroken); }
