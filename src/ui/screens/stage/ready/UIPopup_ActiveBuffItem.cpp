#include "ui/screens/stage/ready/UIPopup_ActiveBuffItem.h"

DEFINE_COMPONENT(UIPopup_ActiveBuffItem)
