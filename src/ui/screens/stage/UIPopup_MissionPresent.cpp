/*
 * Holds the DEFINE_COMPONENT part of UIPopup_MissionPresent and adds no behaviour.
 */
#include "ui/screens/stage/UIPopup_MissionPresent.h"

DEFINE_COMPONENT(UIPopup_MissionPresent)
