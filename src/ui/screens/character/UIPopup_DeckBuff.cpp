/*
 * Registers the popup as a component; its class is in the header.
 */
#include "ui/screens/character/UIPopup_DeckBuff.h"

DEFINE_COMPONENT(UIPopup_DeckBuff)
