/*
 * Keeps an awakening star transparent from the moment it is enabled until Play makes it opaque and
 * starts its clip afresh.
 */
#include "ui/widgets/status/UIList_WakeUpEffect.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/ui/CanvasGroup.h"

DEFINE_COMPONENT(UIList_WakeUpEffect)

void UIList_WakeUpEffect::Describe(Fields& f) { OPTIONAL_FIELDS(f, _anim, _canvas); }

void UIList_WakeUpEffect::OnEnable() {
  if (_canvas) _canvas->SetAlpha(0);
}

void UIList_WakeUpEffect::Play() {
  if (_canvas) _canvas->SetAlpha(1);
  if (!_anim) return;
  _anim->Stop();
  _anim->Play();
}
