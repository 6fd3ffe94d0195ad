/*
 * Defines the component; its methods are inline in the header.
 */
#include "ui/screens/character/items/UIPopup_RecordItemInfo.h"

DEFINE_COMPONENT(UIPopup_RecordItemInfo)
