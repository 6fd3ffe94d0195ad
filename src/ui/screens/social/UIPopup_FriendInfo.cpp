#include "ui/screens/social/UIPopup_FriendInfo.h"

DEFINE_COMPONENT(UIPopup_FriendInfo)
