#include "ui/screens/store/UIPopup_Store_Actor.h"

DEFINE_COMPONENT(UIPopup_Store_Actor)
