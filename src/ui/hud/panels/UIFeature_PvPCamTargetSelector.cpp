#include "ui/hud/panels/UIFeature_PvPCamTargetSelector.h"

#include "base/NotYetBuilt.h"

DEFINE_COMPONENT(UIFeature_PvPCamTargetSelector)

void UIFeature_PvPCamTargetSelector::ChangeToTopView() { NOT_YET_BUILT(); }
