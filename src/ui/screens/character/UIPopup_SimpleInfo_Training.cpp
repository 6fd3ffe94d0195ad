#include "ui/screens/character/UIPopup_SimpleInfo_Training.h"

DEFINE_COMPONENT(UIPopup_SimpleInfo_Training)
