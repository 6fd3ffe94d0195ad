#include "ui/lobby/dialogs/UIPopup_Notice.h"

DEFINE_COMPONENT(UIPopup_Notice)
