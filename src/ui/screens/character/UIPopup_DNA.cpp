#include "ui/screens/character/UIPopup_DNA.h"

DEFINE_COMPONENT(UIPopup_DNA)
