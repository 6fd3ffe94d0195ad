#include "ui/screens/character/UIPopup_SkillLevelup.h"

DEFINE_COMPONENT(UIPopup_SkillLevelup)
