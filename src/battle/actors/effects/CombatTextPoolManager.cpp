#include "battle/actors/effects/CombatTextPoolManager.h"

#include "base/NotYetBuilt.h"

DEFINE_COMPONENT(CombatTextPoolManager)

Ref<UIElement_CombatText> CombatTextPoolManager::UseCombatText_PC() {
  NOT_YET_BUILT();
  return {};
}

Ref<UIElement_CombatText> CombatTextPoolManager::UseCombatText_PC_CRI() {
  NOT_YET_BUILT();
  return {};
}

Ref<Qv::QvWorldPosUI> CombatTextPoolManager::UseCombatText_PC_MISS() {
  NOT_YET_BUILT();
  return {};
}

Ref<Qv::QvWorldPosUI> CombatTextPoolManager::UseCombatText_PC_Dodge() {
  NOT_YET_BUILT();
  return {};
}

Ref<UIElement_CombatText> CombatTextPoolManager::UseCombatText_ENPC() {
  NOT_YET_BUILT();
  return {};
}

Ref<UIElement_CombatText> CombatTextPoolManager::UseCombatText_ENPC_CRI() {
  NOT_YET_BUILT();
  return {};
}

Ref<Qv::QvWorldPosUI> CombatTextPoolManager::UseCombatText_ENPC_MISS() {
  NOT_YET_BUILT();
  return {};
}

Ref<UIElement_CombatText> CombatTextPoolManager::UseCombatText_Gold() {
  NOT_YET_BUILT();
  return {};
}
