/*
 * Moves its object to a followed target plus an offset each frame, and sets an indicator on a
 * second target if there is one. Init must supply the target again after a disabling, which clears
 * it.
 */
#include "framework/core/entity/GameObjectFollower.h"

#include "framework/core/entity/QvEntity.h"
#include "framework/core/shell/ShellState.h"
#include "framework/core/util/ObjectUtils.h"

namespace Qv {

DEFINE_COMPONENT(GameObjectFollower)

void GameObjectFollower::Describe(Fields& f) {
  OPTIONAL_FIELDS(f, _indicatorBase, _followTarget, _indicatorTarget);
  FIELDS(f, _followOffset, _followRotation);
}

// A missing HP_PIVOT gives a null target, and OnFrame then leaves everything where it is, the
// indicator included.
void GameObjectFollower::Init(Ref<QvEntity> actor) {
  _followTarget = actor->FindDummyObject("HP_PIVOT");
  _indicatorTarget = actor->FindDummyObject("ROOT_PIVOT");
}

void GameObjectFollower::CallDestroy(Ref<QvEntity> entity) {
  // While the game closes, the follower is left to the general teardown.
  if (!ShellState::gameClosed) Utils::SafeDestroy(this);
}

Vector3 GameObjectFollower::FollowPosition() const {
  return _followTarget ? _followTarget->Position() + _followOffset : _followOffset;
}

void GameObjectFollower::OnFrame() {
  if (!_followTarget) return;
  Object()->SetPosition(FollowPosition());
  if (_indicatorTarget && _indicatorBase) _indicatorBase->SetPosition(_indicatorTarget->Position());
  if (_followRotation) Object()->SetRotation(_followTarget->Rotation());
}

}  // namespace Qv
