#include "ui/screens/character/UIPopup_SimpleInfo_Skill.h"

DEFINE_COMPONENT(UIPopup_SimpleInfo_Skill)
