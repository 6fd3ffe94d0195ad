/*
 * Lights pooled stars one at a time from a timed routine; the derived popup also shows a
 * character's model with its victory animation. The derived Init sets up the model first and then
 * passes the grade to the base Init, which starts the sequence.
 */
#include "ui/screens/character/UIPopup_WakeupEffect.h"

#include "battle/actors/GameActor.h"
#include "engine/render/RenderTarget.h"
#include "engine/ui/UI.h"
#include "ui/widgets/GameModelViewer.h"
#include "ui/widgets/status/UIList_WakeUpEffect.h"

DEFINE_COMPONENT(UIPopup_WakeupEffect)
DEFINE_COMPONENT(UIPopup_WakeupEffect_Char)

void UIPopup_WakeupEffect::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _contentRoot, _contentInstance);
  OPTIONAL_FIELDS(f, _starFirstDelay, _starEffectDelay);
}

void UIPopup_WakeupEffect::OnAwake() { _objectPool.Init(_contentInstance, _contentRoot); }

void UIPopup_WakeupEffect::Init(int nGrade) {
  // Without this stop, a second Init would leave two routines playing stars from the same pool.
  _starEffectProc.Stop();
  _starEffectProc = StartRoutine(PlayStars(this, nGrade));
}

Routine UIPopup_WakeupEffect::PlayStars(Ref<UIPopup_WakeupEffect> popup, int nGrade) {
  popup->_objectPool.ChangeObjectCount(nGrade);
  co_await Seconds(popup->_starFirstDelay);
  for (int i = 0; i < nGrade; ++i) {
    // The wait comes before the star: with delays of 1 and 0.3 seconds, stars play at 1.3, 1.6 and
    // 1.9.
    co_await Seconds(popup->_starEffectDelay);
    popup->_objectPool.Item(i)->Play();
  }
}

void UIPopup_WakeupEffect_Char::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _charRenderImg);
}

void UIPopup_WakeupEffect_Char::Init(const std::string& charTid, int nGrade) {
  _lastCharTid = charTid;
  const Ref<GameModelViewer> viewer = GameModelViewer::Instance();
  _charRenderImg->SetTexture(viewer->AddReference(eActorType::PC, charTid));
  viewer->CallAnimation(eActorType::PC, charTid, "Victory", false, GameActor::AnimTagHash_Action);
  UIPopup_WakeupEffect::Init(nGrade);
}

void UIPopup_WakeupEffect_Char::OnClose() {
  Base::OnClose();
  // An empty id means Init took no model reference, so there is none to give back.
  if (!_lastCharTid.empty()) GameModelViewer::Instance()->RemoveReference(eActorType::PC, _lastCharTid);
  _lastCharTid.clear();
}
