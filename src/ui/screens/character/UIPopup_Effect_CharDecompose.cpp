/*
 * Shows the broken-down characters while a clip plays, then hands control back to the screen that
 * asked. Set fills the slots, stores the callback and starts the clip. Both the clip's event and
 * the skip button end in OnAnimEvent, where _handedOver lets only the first of them through.
 */
#include "ui/screens/character/UIPopup_Effect_CharDecompose.h"

#include "engine/animation/ClipPlayer.h"
#include "ui/screens/character/ResultPopupKit.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/slots/UIList_Slot_Actor.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_Effect_CharDecompose)

void UIPopup_Effect_CharDecompose::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _animation);
  OPTIONAL_FIELDS(f, _slots, _deactiveObjects, _skip);
  METHODS(f, OnAnimEvent, OnClickSkip, PlayAnimation);
}

void UIPopup_Effect_CharDecompose::OnAwake() {
  if (_skip) _skip->onClick.Add(this, &UIPopup_Effect_CharDecompose::OnClickSkip);
}

void UIPopup_Effect_CharDecompose::Set(std::vector<Ptr<ServerData_Actor_Client>> vActors, Callback<> onResult) {
  _onAnimEvent = std::move(onResult);
  // Rearmed for each showing; left set, it would make OnAnimEvent return at once and the popup
  // would not close.
  _handedOver = false;
  for (int i = 0; i < std::ssize(_slots); ++i) {
    // Slots beyond the list and null entries are hidden: three characters in five slots leave the
    // last two off.
    const bool exists = i < std::ssize(vActors) && vActors[i];
    SafeActive(_slots[i], exists);
    if (exists) _slots[i]->Init(vActors[i]);
  }
  for (const Ref<SceneObject>& object : _deactiveObjects) SafeActive(object, false);
  PlayAnimation();
}

void UIPopup_Effect_CharDecompose::PlayAnimation() {
  _animation->Stop();
  _animation->Play();
}

void UIPopup_Effect_CharDecompose::OnAnimEvent() {
  // The exchange returns the old value while setting the flag, so a second call, even one made
  // from within the callback, stops here.
  if (std::exchange(_handedOver, true)) return;
  _onAnimEvent();
  ClosePopup();
}

void UIPopup_Effect_CharDecompose::OnClickSkip() {
  // When SkipToEnd reports true, the press is used up by the clip; otherwise the press itself
  // hands over and closes.
  if (ResultPopupKit::SkipToEnd(_animation)) return;
  OnAnimEvent();
}
