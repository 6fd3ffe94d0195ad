#include "ui/screens/store/UIPopup_Attendance.h"

DEFINE_COMPONENT(UIPopup_Attendance)
