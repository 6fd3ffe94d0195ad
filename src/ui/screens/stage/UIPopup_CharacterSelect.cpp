/*
 * Holds the DEFINE_COMPONENT part of UIPopup_CharacterSelect and adds no behaviour.
 */
#include "ui/screens/stage/UIPopup_CharacterSelect.h"

DEFINE_COMPONENT(UIPopup_CharacterSelect)
