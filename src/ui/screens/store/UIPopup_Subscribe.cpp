#include "ui/screens/store/UIPopup_Subscribe.h"

DEFINE_COMPONENT(UIPopup_Subscribe)
