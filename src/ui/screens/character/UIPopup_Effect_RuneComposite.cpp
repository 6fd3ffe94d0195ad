#include "ui/screens/character/UIPopup_Effect_RuneComposite.h"

DEFINE_COMPONENT(UIPopup_Effect_RuneComposite)
