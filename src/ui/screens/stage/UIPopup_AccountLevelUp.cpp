/*
 * Defines the component, whose Init is written in the header.
 */
#include "ui/screens/stage/UIPopup_AccountLevelUp.h"

DEFINE_COMPONENT(UIPopup_AccountLevelUp)
