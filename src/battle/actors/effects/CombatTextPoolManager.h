#pragma once

#include "framework/core/shell/SingletonBehaviour.h"

class UIElement_CombatText;
namespace Qv {
class QvWorldPosUI;
}

/// The rings of floating combat texts. They are made once, so that a number costs no object; when a ring is full, its
/// oldest text starts over. "PC" texts are caused by the player's side, "ENPC" texts by enemies.
class CombatTextPoolManager : public Qv::SingletonBehaviour<CombatTextPoolManager> {
  COMPONENT(CombatTextPoolManager, Qv::SingletonBehaviour<CombatTextPoolManager>)

  static constexpr int COMBATTEXT_PC_COUNT = 20;
  static constexpr int COMBATTEXT_PC_CRI_COUNT = 10;
  static constexpr int COMBATTEXT_PC_MISS_COUNT = 5;
  static constexpr int COMBATTEXT_ENPC_COUNT = 10;
  static constexpr int COMBATTEXT_ENPC_CRI_COUNT = 5;
  static constexpr int COMBATTEXT_ENPC_MISS_COUNT = 5;
  static constexpr int COMBATTEXT_DODGE_COUNT = 1;
  static constexpr int COMBATTEXT_GOLD_COUNT = 10;

  /// Fills every ring from the game's templates.
  static void SetCombatTextPool();

  // Each fills its ring with clones of the template, unless it has been filled.
  void CreateCombatText_PC(Ref<SceneObject> obj, int count) { Fill(m_combatTextPC_Pool, obj, count); }
  void CreateCombatText_PC_CRI(Ref<SceneObject> obj, int count) { Fill(m_combatTextPCCri_Pool, obj, count); }
  void CreateCombatText_PC_MISS(Ref<SceneObject> obj, int count) { Fill(m_combatTextPCMiss_Pool, obj, count); }
  void CreateCombatText_ENPC(Ref<SceneObject> obj, int count) { Fill(m_combatTextEnpc_Pool, obj, count); }
  void CreateCombatText_ENPC_CRI(Ref<SceneObject> obj, int count) { Fill(m_combatTextEnpcCri_Pool, obj, count); }
  void CreateCombatText_ENPC_MISS(Ref<SceneObject> obj, int count) { Fill(m_combatTextEnpcMiss_Pool, obj, count); }
  void CreateCombatText_Dodge(Ref<SceneObject> obj, int count) { Fill(m_combatText_Dodge, obj, count); }
  void CreateCombatText_Gold(Ref<SceneObject> obj, int count) { Fill(m_combatTextGold_Pool, obj, count); }

  // The next text, shown and with its tweens started; empty while its ring is.
  Ref<UIElement_CombatText> UseCombatText_PC();
  Ref<UIElement_CombatText> UseCombatText_PC_CRI();
  Ref<Qv::QvWorldPosUI> UseCombatText_PC_MISS();
  Ref<Qv::QvWorldPosUI> UseCombatText_PC_Dodge();
  Ref<UIElement_CombatText> UseCombatText_ENPC();
  Ref<UIElement_CombatText> UseCombatText_ENPC_CRI();
  Ref<Qv::QvWorldPosUI> UseCombatText_ENPC_MISS();
  Ref<UIElement_CombatText> UseCombatText_Gold();

  /// Takes the text under the manager, inactive.
  void SetTransform(Ref<SceneObject> obj);

  void OnWake() override;

 private:
  struct Ring {
    const char* nameFormat;
    std::vector<Ref<SceneObject>> m_combatText;
    size_t m_index = 0;
  };

  void Fill(Ring& ring, Ref<SceneObject> original, int count);
  template <class Kind>
  static Ref<Kind> Use(Ring& ring);

  Ring m_combatText_Dodge{"UIElement_CombatText_Dodge_{0}"};
  Ring m_combatTextPC_Pool{"UIElement_CombatText_PC_{0}"};
  Ring m_combatTextPCCri_Pool{"UIElement_CombatText_PC_Critical_{0}"};
  Ring m_combatTextPCMiss_Pool{"UIElement_CombatText_PC_Miss_{0}"};
  Ring m_combatTextEnpc_Pool{"UIElement_CombatText_ENPC_{0}"};
  Ring m_combatTextEnpcCri_Pool{"UIElement_CombatText_ENPC_Critical_{0}"};
  Ring m_combatTextEnpcMiss_Pool{"UIElement_CombatText_ENPC_Miss_{0}"};
  Ring m_combatTextGold_Pool{"UIElement_CombatText_Gold_{0}"};
};
