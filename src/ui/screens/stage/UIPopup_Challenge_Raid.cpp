#include "ui/screens/stage/UIPopup_Challenge_Raid.h"

DEFINE_COMPONENT(UIPopup_Challenge_Raid)
