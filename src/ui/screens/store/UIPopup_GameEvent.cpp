#include "ui/screens/store/UIPopup_GameEvent.h"

DEFINE_COMPONENT(UIPopup_GameEvent)
