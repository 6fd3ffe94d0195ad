/*
 * Fills in the guide to elemental advantage each time it is enabled, turning the configured
 * fraction into a whole percentage, so that 0.25 is shown as 25.
 */
#include "ui/widgets/status/UIElement_CharacterElementChainInfo.h"

#include "game/definitions/GameTable_EnvVars.h"
#include "ui/widgets/Drawing.h"

using namespace Drawing;

DEFINE_COMPONENT(UIElement_CharacterElementChainInfo)

void UIElement_CharacterElementChainInfo::Describe(Fields& f) { FIELDS(f, _elementDescription); }

void UIElement_CharacterElementChainInfo::OnEnable() {
  const float advantage = GameTable_EnvVars::GetVarFloat(eGameEnvVar::GAME_PROPERTIES_DAMAGE_PERCENT_VALUE);
  SafeSetText(_elementDescription,
              Localised("Gameplay_Text_Property_Guide", Math::ToInt(Math::Round(advantage * 100))));
}
