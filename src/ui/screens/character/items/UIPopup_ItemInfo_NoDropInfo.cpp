/*
 * Defines the component; its behaviour comes from UIPopup_ItemInfo.
 */
#include "ui/screens/character/items/UIPopup_ItemInfo_NoDropInfo.h"

DEFINE_COMPONENT(UIPopup_ItemInfo_NoDropInfo)
