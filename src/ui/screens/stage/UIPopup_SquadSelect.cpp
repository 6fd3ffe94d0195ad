/*
 * Supplies the component definition of UIPopup_SquadSelect and nothing else.
 */
#include "ui/screens/stage/UIPopup_SquadSelect.h"

DEFINE_COMPONENT(UIPopup_SquadSelect)
