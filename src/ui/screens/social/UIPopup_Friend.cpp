#include "ui/screens/social/UIPopup_Friend.h"

DEFINE_COMPONENT(UIPopup_Friend)
