#include "ui/screens/store/UIPopup_RandomBoxResult.h"

DEFINE_COMPONENT(UIPopup_RandomBoxResult)
