/*
 * Offers a panel for each squad member not under control, in rules where the whole squad fights at
 * once. OnFrame copies the squad and rebinds the shown panels; a click turns the selected panel
 * into an index, then moves control and camera focus to that member. Panels, controller members
 * and copied actors share this index, so their orders must agree.
 */
#include "ui/hud/panels/UIFeature_IdleModeTargetSelector.h"

#include <algorithm>

#include "battle/actors/GameActor_PC.h"
#include "battle/modes/GameRule_ClanBattle.h"
#include "battle/modes/GameRule_IdleMode.h"
#include "battle/modes/RuleManager.h"
#include "battle/world/camera/GameCamera.h"
#include "battle/world/control/GameController.h"
#include "engine/ui/events/PointerEvents.h"
#include "ui/hud/buttons/UIElement_TagButton.h"
#include "ui/widgets/Drawing.h"

using namespace Drawing;

DEFINE_COMPONENT(UIFeature_IdleModeTargetSelector)

namespace {

constexpr size_t kPickedPanels = 3;

/// The squad of the running rule, when it is one whose squad fights all at once.
const std::vector<Ref<GameActor>>* RunningSquad() {
  // The pointer leads to the rule's own list, so it is used at once and not kept. Null means a
  // rule without such a squad.
  const Ref<GameRule> running = RuleManager::RunningRule();
  if (const Ref<GameRule_IdleMode> idle = running.As<GameRule_IdleMode>()) return &idle->MyActors();
  if (const Ref<GameRule_ClanBattle> clan = running.As<GameRule_ClanBattle>()) return &clan->MyActors();
  return nullptr;
}

}  // namespace

void UIFeature_IdleModeTargetSelector::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _buttons);
}

void UIFeature_IdleModeTargetSelector::OnFrame() {
  const std::vector<Ref<GameActor>>* squad = RunningSquad();
  if (!squad) return;
  m_MyActors = *squad;
  const GameControllerSets& sets = GameController::Sets();
  const auto& members = sets.SquadList();
  for (size_t i = 0; i < _buttons.size() && i < members.size(); ++i) {
    const Ref<UIElement_TagButton> panel = _buttons[i];
    if (!panel) continue;
    const Ref<GameActor> actor = i < m_MyActors.size() ? m_MyActors[i] : nullptr;
    // The steered member's panel hides, and its place stays empty because the others do not move
    // up.
    const bool steered = members[i] && members[i]->pcActor == sets.ControlTarget();
    const bool shown = actor && !steered;
    SafeActive(panel, shown);
    if (shown) panel->Init(actor, {this, &UIFeature_IdleModeTargetSelector::OnClickActor});
  }
}

void UIFeature_IdleModeTargetSelector::OnClickActor(Ref<GameActor_PC> pActor) {
  if (!pActor) return;
  // The selected object's name decides which panel was clicked, and the actor passed in serves
  // only as a null check. Just the first three panels are compared; without a match the earlier
  // choice stands.
  if (const Ref<SceneObject> selected = PointerEvents::Selected()) {
    for (size_t i = 0; i < std::min(_buttons.size(), kPickedPanels); ++i) {
      if (_buttons[i] && _buttons[i]->Object()->Name() == selected->Name()) {
        m_nowCameraTaget = static_cast<eCameraTarget::e>(i);
      }
    }
  }
  GameControllerSets& sets = GameController::Sets();
  const auto& members = sets.SquadList();
  const size_t index = m_nowCameraTaget;
  // Control and focus are bounded separately, as they index different lists. With index 2 and only
  // two controller members, control stays put while the focus can still move.
  if (index < members.size() && members[index]) sets.SetControlTarget(members[index]->pcActor);
  if (index < m_MyActors.size()) ChangeToActor(m_MyActors[index]);
}

void UIFeature_IdleModeTargetSelector::ChangeToActor(Ref<GameActor> pActor) {
  if (!pActor) return;
  GameController::Sets().SetFocusTarget(pActor->Object());
  const Ref<GameController> controller = GameController::Instanced();
  // Without a controller or its camera, only the focus target changes.
  if (const Ref<GameCamera> camera = controller ? controller->GameCameraRoot() : nullptr) {
    camera->SetCameraHighterTemporary(false);
  }
}
