#include "ui/screens/store/UIPopup_GameEventList.h"

DEFINE_COMPONENT(UIPopup_GameEventList)
