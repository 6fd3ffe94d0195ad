#include "ui/screens/character/UIPopup_SellDecomp.h"

DEFINE_COMPONENT(UIPopup_SellDecomp)
