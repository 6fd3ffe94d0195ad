#include "ui/screens/character/UIPopup_SimpleInfo_DNA.h"

DEFINE_COMPONENT(UIPopup_SimpleInfo_DNA)
