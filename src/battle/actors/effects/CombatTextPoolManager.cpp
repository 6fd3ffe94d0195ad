/*
 * Clones UI templates ahead of time and hands the clones out in turn. SetCombatTextPool passes
 * each template with its count to Fill, which parks inactive clones under this object. The
 * UseCombatText methods all go through Use, which takes the slot at the ring's index, moves the
 * index on and restarts the slot's tweens. Nothing is handed back: a text is taken again when the
 * index comes round, whether or not its run has ended.
 */
#include "battle/actors/effects/CombatTextPoolManager.h"

#include "battle/actors/effects/TweenBaseController.h"
#include "battle/world/ObjectManager.h"
#include "engine/ui/UI.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/presentation/widgets/ScreenPositionedUI.h"
#include "game/definitions/GameDefine.h"
#include "ui/hud/UIElement_CombatText.h"

DEFINE_COMPONENT(CombatTextPoolManager)

namespace {

/// Over the hit-point bars, under the HUD.
constexpr int kCanvasOrder = 10;

Ref<SceneObject> ObjectOf(Qv::Utils::AnyObject original) { return original.Get(); }

}  // namespace

void CombatTextPoolManager::OnWake() {
  // Under an existing canvas the texts draw with that one, and its sorting order is left alone.
  if (GetComponentInParent<Canvas>()) return;
  Object()->GetOrAddComponent<RectTransform>();
  Object()->AddComponent<Canvas>()->SetSortingOrder(kCanvasOrder);
}

void CombatTextPoolManager::SetCombatTextPool() {
  const Ref<GameDefine> define = GameDefine::Get();
  // The instance is asked for only once the definitions and the object manager exist. Until then
  // the call does nothing and can be repeated.
  const Ref<CombatTextPoolManager> texts = define && ObjectManager::Instance() ? Instance() : nullptr;
  if (!texts) return;
  texts->CreateCombatText_PC(ObjectOf(define->GObj_UI_CombatText_PC()), COMBATTEXT_PC_COUNT);
  texts->CreateCombatText_PC_CRI(ObjectOf(define->GObj_UI_CombatText_PC_Crit()), COMBATTEXT_PC_CRI_COUNT);
  texts->CreateCombatText_PC_MISS(ObjectOf(define->GObj_UI_CombatText_PC_Miss()), COMBATTEXT_PC_MISS_COUNT);
  texts->CreateCombatText_ENPC(ObjectOf(define->GObj_UI_CombatText_ENPC()), COMBATTEXT_ENPC_COUNT);
  texts->CreateCombatText_ENPC_CRI(ObjectOf(define->GObj_UI_CombatText_ENPC_Crit()), COMBATTEXT_ENPC_CRI_COUNT);
  texts->CreateCombatText_ENPC_MISS(ObjectOf(define->GObj_UI_CombatText_ENPC_Miss()), COMBATTEXT_ENPC_MISS_COUNT);
  texts->CreateCombatText_Dodge(ObjectOf(define->GObj_UI_CombatText_PC_Dodge()), COMBATTEXT_DODGE_COUNT);
  texts->CreateCombatText_Gold(ObjectOf(define->GObj_UI_CombatText_Gold()), COMBATTEXT_GOLD_COUNT);
}

void CombatTextPoolManager::Fill(Ring& ring, Ref<SceneObject> original, int count) {
  // Filling only an empty ring keeps its size fixed afterwards, so m_index stays in range.
  if (!original || !ring.m_combatText.empty()) return;
  for (int i = 0; i < count; ++i) {
    const Ref<SceneObject> text = original->Clone(Object());
    // With 20 texts, the PC ring's names end in 0 to 19.
    text->SetName(Format(ring.nameFormat, i));
    // It sleeps until its first use, so that it costs neither layout nor placing.
    SetTransform(text);
    // Hidden through the canvas group as well as deactivated; Use reverses both.
    text->GetComponent<TweenBaseController>()->CanvasGroupShow(false);
    ring.m_combatText.push_back(text);
  }
}

void CombatTextPoolManager::SetTransform(Ref<SceneObject> obj) {
  obj->SetParent(Object());
  obj->SetActive(false);
}

// Kind only picks the component that is returned. Taking and restarting a slot is the same for
// every ring.
template <class Kind>
Ref<Kind> CombatTextPoolManager::Use(Ring& ring) {
  // This return also keeps the modulo below from dividing by zero.
  if (ring.m_combatText.empty()) return nullptr;
  const Ref<SceneObject> text = ring.m_combatText[ring.m_index];
  // In a ring of 20, index 19 is followed by 0. The dodge ring has one slot, so each dodge
  // restarts the same text.
  ring.m_index = (ring.m_index + 1) % ring.m_combatText.size();

  const Ref<TweenBaseController> controller = text->GetComponent<TweenBaseController>();
  // Ending a run deactivates the text, so every old run ends before any new one starts.
  for (const Ref<Qv::TweenBase> tween : controller->TweenBaseList()) {
    if (tween->Enabled()) tween->Stop(true);
  }
  text->SetActive(true);
  controller->CanvasGroupShow(true);
  for (const Ref<Qv::TweenBase> tween : controller->TweenBaseList()) {
    // A tween that is already enabled by now is left running.
    if (!tween->Enabled()) tween->ForcePlay();
  }
  return text->GetComponentInChildren<Kind>(true);
}

Ref<UIElement_CombatText> CombatTextPoolManager::UseCombatText_PC() {
  return Use<UIElement_CombatText>(m_combatTextPC_Pool);
}

Ref<UIElement_CombatText> CombatTextPoolManager::UseCombatText_PC_CRI() {
  return Use<UIElement_CombatText>(m_combatTextPCCri_Pool);
}

Ref<Qv::QvWorldPosUI> CombatTextPoolManager::UseCombatText_PC_MISS() {
  return Use<Qv::QvWorldPosUI>(m_combatTextPCMiss_Pool);
}

Ref<Qv::QvWorldPosUI> CombatTextPoolManager::UseCombatText_PC_Dodge() {
  return Use<Qv::QvWorldPosUI>(m_combatText_Dodge);
}

Ref<UIElement_CombatText> CombatTextPoolManager::UseCombatText_ENPC() {
  return Use<UIElement_CombatText>(m_combatTextEnpc_Pool);
}

Ref<UIElement_CombatText> CombatTextPoolManager::UseCombatText_ENPC_CRI() {
  return Use<UIElement_CombatText>(m_combatTextEnpcCri_Pool);
}

Ref<Qv::QvWorldPosUI> CombatTextPoolManager::UseCombatText_ENPC_MISS() {
  return Use<Qv::QvWorldPosUI>(m_combatTextEnpcMiss_Pool);
}

Ref<UIElement_CombatText> CombatTextPoolManager::UseCombatText_Gold() {
  return Use<UIElement_CombatText>(m_combatTextGold_Pool);
}
