#include "ui/lobby/behaviours/UIHelper_ReduceImageSize.h"

DEFINE_COMPONENT(UIHelper_ReduceImageSize)
