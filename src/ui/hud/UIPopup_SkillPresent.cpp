#include "ui/hud/UIPopup_SkillPresent.h"

#include "base/NotYetBuilt.h"

DEFINE_COMPONENT(UIPopup_SkillPresent)

void UIPopup_SkillPresent::Init(Ptr<SkillDirectTableData> pData, Callback<> pOnClose) { NOT_YET_BUILT(); }
