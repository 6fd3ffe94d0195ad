#pragma once

#include <vector>

#include "base/Event.h"
#include "base/Ptr.h"
#include "base/Ref.h"

class GameActor;
class GameActor_PC;
class Routine;
class SceneObject;
namespace Qv {
class QvEntity;
}

/// One member of the squad, with what the combat log reports about it.
struct ControlSqaudActorState {
  Ref<GameActor_PC> pcActor;
  /// Swapped out by a forced tag, so the automatic swap passes it over.
  bool autoSwaped = false;
  int dealtMaxDamage = 0;
  std::string dealtMaxTarget;
  int recvMaxDamge = 0;
  int skillUseCnt = 0;
};

/// The player's control of the squad. There is one for the whole run, which each battle resets.
/// A cooldown keeps falling below zero; at zero or less it is over.
class GameControllerSets : public Tracked {
 public:
  /// With the character that was steered before.
  Event<Ref<GameActor>> onChangeControlTarget;
  Event<> onChangeSquadList;
  Event<> onSquadTag;

  // Fed by the timed screen effects, for the camera.
  float ExtraCameraZoom = 0;
  float ExtraRadialBlurSize = 0;
  float ExtraRadialBlurWeight = 0;

  // The controller fades the groups of the HUD towards these.
  bool ShowUI_Auto = true;
  bool ShowUI_CharInfo = true;
  bool ShowUI_SkillLayout = true;
  bool ShowUI_DashLayout = true;
  bool ShowUI_ControlPanel = true;

  /// Leaves the two targets and the camera values as they are.
  void ResetControllerSet();
  void Update(float fDelta);

  /// The character that the player steers, if any.
  Ref<GameActor_PC> ControlTarget() const { return _controlTarget; }
  void SetControlTarget(Ref<GameActor_PC> pActor);
  /// What the camera follows. Setting it snaps the camera there.
  Ref<SceneObject> FocusTarget() const { return _focusTarget; }
  void SetFocusTarget(Ref<SceneObject> pTarget);

  bool ControlEnabled() const { return _controlEnabled; }
  void SetControlEnabled(bool enabled);
  /// False during the first seconds of a battle, whatever was set.
  bool AIEnabled() const;
  void SetAIEnabled(bool enabled);

  const std::vector<Ptr<ControlSqaudActorState>>& SquadList() const { return _squadList; }
  /// Appends.
  void SetSquadList(const std::vector<Ref<GameActor_PC>>& vList);
  Ptr<ControlSqaudActorState> GetSquadState(Ref<GameActor_PC> pPC) const;

  float SquadTagCooltime() const { return _squadTagCooltime; }
  void SetSquadTagCooltime(float seconds) { _squadTagCooltime = seconds; }
  /// The tag. `bForce` ignores the cooldown, but no other reason to refuse.
  bool SwapSquadActor(Ref<GameActor_PC> pPCActor, bool bForce);
  bool SwapSquadActor(int nIndex, bool bForce);
  /// Whether the player's tag would be taken now: no cooldown runs, and the steered character may leave the field.
  bool CanTag() const;

  /// The striker: a friend's character, present only to perform its skills.
  Ref<GameActor_PC> FriendActor() const { return _friendActor; }
  void SetFriendActor(Ref<GameActor_PC> pActor);
  float FriendActorCoolTime() const { return _friendActorCoolTime; }
  void SetFriendActorCoolTime(float seconds) { _friendActorCoolTime = _friendActorCoolTime_StartValue = seconds; }
  float FriendActorCoolTimeRatio() const;
  bool CallFriendStriker();

 private:
  /// How the steered character would leave the field if it were swapped out now.
  enum class Exit { Refused, AtOnce, AfterItsSkill };

  Exit ExitOfControlTarget() const;
  void BringIn(Ref<GameActor_PC> newcomer, Ref<GameActor_PC> leaver);
  static Routine ReleaseCharLater(Ref<GameActor_PC> leaver);
  float TagCooltimeDivisor() const;
  void OnActorDestroy(Ref<Qv::QvEntity> pEntity);

  Ref<GameActor_PC> _controlTarget;
  Ref<SceneObject> _focusTarget;
  std::vector<Ptr<ControlSqaudActorState>> _squadList;
  Ref<GameActor_PC> _friendActor;
  float _friendActorCoolTime = 0;
  float _friendActorCoolTime_StartValue = 0;
  float _squadTagCooltime = 0;
  bool _controlEnabled = true;
  bool _aiEnabled = true;
};
