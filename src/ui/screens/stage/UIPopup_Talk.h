/*
 * Offers a script spoken lines, narration and a way to close the box. SetCallback invokes onNext
 * from within its own body, so the caller's next step does not wait for a tap.
 */
#pragma once

#include "base/NotYetBuilt.h"
#include "framework/presentation/popup/UIPopup.h"

class Sprite;

/// The dialogue box that a level's script speaks in.
class UIPopup_Talk : public Qv::UIPopup {
  COMPONENT(UIPopup_Talk, Qv::UIPopup)

 public:
  void SetTalk(bool bLeft, std::string szTextKey, std::string szNameKey, Ptr<Sprite> pIllust) { NOT_YET_BUILT(); }
  void SetNarrationText(std::string szTextKey, bool bHideTalkBoxes) { NOT_YET_BUILT(); }
  void SetCallback(Callback<> onNext, Callback<> onSkipAll) {
    NOT_YET_BUILT();
    onNext();
  }
  void CloseTalkUI() { NOT_YET_BUILT(); }
};
