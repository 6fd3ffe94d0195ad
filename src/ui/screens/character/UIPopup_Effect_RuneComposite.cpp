/*
 * Shows the runes that went into a combination and the rune that came out. Set fills the slots and
 * the result, then starts a routine that plays the clip one frame later. The skip button first
 * tries to bring the clip to its end and otherwise closes the popup; no callback is involved.
 */
#include "ui/screens/character/UIPopup_Effect_RuneComposite.h"

#include "engine/animation/ClipPlayer.h"
#include "game/definitions/presentation/GameTable_SFX.h"
#include "ui/screens/character/ResultPopupKit.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/character/UIElement_RuneSlotActor.h"
#include "ui/widgets/slots/UIList_Slot_ItemRune.h"

using namespace Drawing;

DEFINE_COMPONENT(UIPopup_Effect_RuneComposite)

void UIPopup_Effect_RuneComposite::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _animation);
  OPTIONAL_FIELDS(f, _slots, _deactiveObjects, _runeInfo, _materialInsertSfxTid, _skip);
  METHODS(f, OnPlayMaterialInsertSfx, OnClickSkip, PlayAnimation);
}

void UIPopup_Effect_RuneComposite::OnAwake() {
  if (_skip) _skip->onClick.Add(this, &UIPopup_Effect_RuneComposite::OnClickSkip);
}

void UIPopup_Effect_RuneComposite::Set(std::vector<Ptr<ServerData_Item_Rune>> vRunes) {
  // The list may be empty, and front() on an empty vector is undefined, so that case passes a null
  // result.
  Set(vRunes, vRunes.empty() ? nullptr : vRunes.front());
}

void UIPopup_Effect_RuneComposite::Set(std::vector<Ptr<ServerData_Item_Rune>> vRunes,
                                       Ptr<ServerData_Item_Rune> pCombined) {
  for (int i = 0; i < std::ssize(_slots); ++i) {
    // Null entries hide their slot just as missing ones do, without shifting the runes behind
    // them.
    const bool exists = i < std::ssize(vRunes) && vRunes[i];
    SafeActive(_slots[i], exists);
    if (exists) _slots[i]->Init(vRunes[i], {}, true, -1);
  }
  if (_runeInfo) _runeInfo->Set(nullptr, {}, pCombined, 0, 0, false);
  for (const Ref<SceneObject>& object : _deactiveObjects) SafeActive(object, false);
  StartRoutine(PlayNextFrame());
}

Routine UIPopup_Effect_RuneComposite::PlayNextFrame() {
  // The wait lets the frame in which Set filled the slots pass before the clip starts.
  co_await NextFrame();
  PlayAnimation();
}

void UIPopup_Effect_RuneComposite::PlayAnimation() {
  // Stopped first so that a repeated call does not build on a clip that is still playing.
  _animation->Stop();
  _animation->Play();
}

void UIPopup_Effect_RuneComposite::OnPlayMaterialInsertSfx() {
  // An empty id means no sound for this popup.
  if (!_materialInsertSfxTid.empty()) GameTable_SFX::PlaySound(_materialInsertSfxTid);
}

void UIPopup_Effect_RuneComposite::OnClickSkip() {
  if (ResultPopupKit::SkipToEnd(_animation)) return;
  ClosePopup();
}
