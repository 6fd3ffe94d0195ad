#include "ui/screens/stage/ready/UIPopup_SquadSelect.h"

DEFINE_COMPONENT(UIPopup_SquadSelect)
