#include "ui/screens/store/UIPopup_CharGatchaResult.h"

DEFINE_COMPONENT(UIPopup_CharGatchaResult)
