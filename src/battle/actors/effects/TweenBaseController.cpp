/*
 * Registers the two tween components and shows or hides a text through its canvas group's alpha
 * alone.
 */
#include "battle/actors/effects/TweenBaseController.h"

#include "engine/ui/UI.h"

DEFINE_COMPONENT(TweenBaseController)
DEFINE_COMPONENT(TweenBase_Combat)

void TweenBaseController::Describe(Fields& f) { FIELDS(f, m_tweenBaseList, m_rootCanvasGroup); }

void TweenBaseController::CanvasGroupShow(bool bShow) { m_rootCanvasGroup->SetAlpha(bShow ? 1 : 0); }
