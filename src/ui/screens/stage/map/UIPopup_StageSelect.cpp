#include "ui/screens/stage/map/UIPopup_StageSelect.h"

DEFINE_COMPONENT(UIPopup_StageSelect)
