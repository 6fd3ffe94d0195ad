/*
 * Hides the effect before showing it, so that a visible one restarts too.
 */
#include "ui/lobby/behaviours/UIElement_LevelUpEffect.h"

DEFINE_COMPONENT(UIElement_LevelUpEffect)

void UIElement_LevelUpEffect::PlayEffect() {
  _effectRoot->SetActive(false);
  _effectRoot->SetActive(true);
}
