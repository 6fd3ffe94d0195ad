/*
 * Stands a model for each filled squad slot and plays a pose on the one that is tapped. An update
 * of the squad rebuilds all the models, so an index into them holds only until the next `Refresh`.
 */
#include "ui/lobby/home/LobbyCharacterView.h"

#include "battle/actors/ActorData.h"
#include "battle/actors/GameActor.h"
#include "engine/animation/Animator.h"
#include "engine/ui/UI.h"
#include "framework/core/util/ObjectUtils.h"
#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/presentation/GameTable_Model.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"

DEFINE_COMPONENT(LobbyCharacterView)

static constexpr float kPoseStartSeconds = 0.25f;

void LobbyCharacterView::Describe(Fields& f) { FIELDS(f, _squadPointPivot, _btn_SquadInteraction); }

void LobbyCharacterView::OnWake() {
  FullUserData::onSquadUpdated.Add(this, &LobbyCharacterView::Refresh);
  for (int i = 0; i < std::ssize(_btn_SquadInteraction); ++i) {
    _btn_SquadInteraction[i]->onClick.Add(this, [this, i] { OnSquadInteraction(i); });
  }
  Refresh();
}

void LobbyCharacterView::Refresh() {
  // Poses are stopped before the models go, because their routines keep using an animator on them.
  for (const RoutineHandle pose : _coroutines) pose.Stop();
  for (const Ref<SceneObject> model : _createdObjects) Qv::Utils::SafeDestroy(model);
  _createdObjects.clear();

  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const Ptr<UserSquadState> squad = me ? me->CurrentSquardState() : nullptr;
  if (!squad) return;
  for (size_t slot = 0; slot < squad->actors.size(); ++slot) {
    // Empty slots add no model, so the two counts drift apart: with slots 0 and 2 filled, the
    // models have indices 0 and 1 but stand at places 0 and 2.
    if (!squad->actors[slot]) continue;
    const Ptr<ModelTableData> look = squad->actors[slot]->pcActorData->TableData()->modelData;
    const Ref<SceneObject> model = Qv::Utils::Instantiate(look->LoadedModel(), false);
    if (!model) continue;
    const Ref<SceneObject> spot = _squadPointPivot.at(slot);
    model->SetLocalPose(spot->Position(), spot->Rotation(), Vector3::One());
    _createdObjects.push_back(model);
  }
}

void LobbyCharacterView::OnSquadInteraction(int nIndex) {
  // A tap is ignored where nobody stands and while that character's last pose still runs.
  if (nIndex < 0 || nIndex >= std::ssize(_createdObjects) || _coroutines[nIndex]) return;
  _coroutines[nIndex] = StartRoutine(SquadInteraction_Internal(nIndex));
}

Routine LobbyCharacterView::SquadInteraction_Internal(int nIndex) {
  const Ref<Animator> animator = _createdObjects[nIndex]->GetComponent<Animator>();
  if (!animator) co_return;
  animator->SetBool("Victory", true);
  co_await Seconds(kPoseStartSeconds);
  // The flag is up only long enough to start the pose. The routine then waits out the action,
  // which keeps further taps away until it ends.
  animator->SetBool("Victory", false);
  while (animator->CurrentState().tagHash == GameActor::AnimTagHash_Action) co_await NextFrame();
}
