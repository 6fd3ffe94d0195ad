/*
 * Supplies the component definition of UIPopup_Talk and nothing else.
 */
#include "ui/screens/stage/UIPopup_Talk.h"

DEFINE_COMPONENT(UIPopup_Talk)
