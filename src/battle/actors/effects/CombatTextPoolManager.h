#pragma once

#include "framework/core/shell/SingletonBehaviour.h"

class UIElement_CombatText;
namespace Qv {
class QvWorldPosUI;
}

/// The rings of floating combat texts.
class CombatTextPoolManager : public Qv::SingletonBehaviour<CombatTextPoolManager> {
  COMPONENT(CombatTextPoolManager, Qv::SingletonBehaviour<CombatTextPoolManager>)

 public:
  Ref<UIElement_CombatText> UseCombatText_PC();
  Ref<UIElement_CombatText> UseCombatText_PC_CRI();
  Ref<Qv::QvWorldPosUI> UseCombatText_PC_MISS();
  Ref<Qv::QvWorldPosUI> UseCombatText_PC_Dodge();
  Ref<UIElement_CombatText> UseCombatText_ENPC();
  Ref<UIElement_CombatText> UseCombatText_ENPC_CRI();
  Ref<Qv::QvWorldPosUI> UseCombatText_ENPC_MISS();
  Ref<UIElement_CombatText> UseCombatText_Gold();
};
