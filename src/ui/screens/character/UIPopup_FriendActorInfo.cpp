#include "ui/screens/character/UIPopup_FriendActorInfo.h"

DEFINE_COMPONENT(UIPopup_FriendActorInfo)
