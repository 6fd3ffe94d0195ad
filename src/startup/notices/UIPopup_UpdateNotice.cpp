#include "startup/notices/UIPopup_UpdateNotice.h"

DEFINE_COMPONENT(UIPopup_UpdateNotice)
