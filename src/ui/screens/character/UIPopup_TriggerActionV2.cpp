/*
 * Registers the popup component; its behaviour is in the class declaration.
 */
#include "ui/screens/character/UIPopup_TriggerActionV2.h"

DEFINE_COMPONENT(UIPopup_TriggerActionV2)
