#include "ui/screens/character/UIPopup_Effect_CharDecompose.h"

DEFINE_COMPONENT(UIPopup_Effect_CharDecompose)
