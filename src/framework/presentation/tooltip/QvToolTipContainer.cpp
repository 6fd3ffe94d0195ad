/*
 * Stores the look and the trigger of a tooltip, while its content is added separately.
 */
#include "framework/presentation/tooltip/QvToolTipContainer.h"

#include "engine/render/Sprite.h"

namespace Qv {

void QvToolTipContainer::Describe(Fields& f) {
  // The element list is not among the described fields, so content has to be added by code.
  FIELDS(f, panelSprite, toolTipWidth, toolTipWidthFlexible, toolTipSideBorder, canvasGroupFadeTime, toolTipEventType);
}

// Replaces the settings but keeps elements already added.
void QvToolTipContainer::Init(Ptr<Sprite> pPanelSprite, float fSizeWidth, bool bIsFlexible, float fFadeInTime,
                              float fSideBorder, eToolTipEventType eEventType) {
  panelSprite = std::move(pPanelSprite);
  toolTipWidth = fSizeWidth;
  toolTipWidthFlexible = bIsFlexible;
  canvasGroupFadeTime = fFadeInTime;
  toolTipSideBorder = fSideBorder;
  toolTipEventType = eEventType;
}

}  // namespace Qv
