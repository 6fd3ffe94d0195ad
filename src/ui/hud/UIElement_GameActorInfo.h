#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "framework/core/util/LocalObjectPool.h"
#include "ui/hud/AbilityIconFeed.h"

class GameActor;
namespace Qv {
class QvEntity;
class QvWorldPosUI;
}  // namespace Qv

/// The bar over an actor: its hit points, shield and buffs. It shows while the actor is hurt.
class UIElement_GameActorInfo : public Component {
  COMPONENT(UIElement_GameActorInfo, Component)

  void SetTargetActor(Ref<GameActor> pActor);
  /// Whether it also shows at full hit points.
  bool AlwaysShowGage() const { return _alwaysShowGage; }
  void SetAlwaysShowGage(bool always);
  /// Whether its actor is alive and on the field.
  bool IsShow() const;
  void SetShow(bool show);
  /// Makes `count` icons in each row now, for a pooled bar: they would otherwise be made as the buffs appear.
  void KeepIcons(int count);

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnEnable() override { InitAlpha(); }
  void OnDisable() override { ForgetTarget(); }
  void OnFrame() override;

 private:
  void InitRows();
  void ForgetTarget();
  void OnActorDestroy(Ref<Qv::QvEntity> pEntity);
  void InitAlpha();
  Routine Fade(bool show);
  void RefreshIcons();
  void RefreshGauges();
  /// False once all bars together have resized their debuff rows often enough for one frame.
  static bool TakeResizeTurn();

  static inline int64_t _nStaticSeqNum = 0;
  static inline int _nImageUpdateCount = 0;

  Ref<Slider> _actorHP;
  Ref<Image> _actorHP_Img, _actorShield_Img, _actorIcon, _actorElement;
  Ref<Text> _actorLevelDesc;
  bool _destroyWithActor = false;
  bool _useHeadPivot = true;
  Ref<SceneObject> _root;
  Ref<Qv::QvWorldPosUI> _worldPosUI;
  Ref<CanvasGroup> _canvasGroup;
  Ref<Image> _buffList_Instance, _debuffList_Instance;
  Ref<RectTransform> _buffList_Root, _debuffList_Root;
  bool _alwaysShowGage = false;

  Ref<GameActor> _targetActor;
  Qv::LocalObjectPool<Image> _buffObjectPool, _debuffObjectPool;
  AbilityIconFeed _buffs, _debuffs;
  std::optional<bool> isShow;
  /// The fills as last set, which only this bar sets: most bars go many frames without a change.
  std::optional<uint32_t> _shownHP, _shownShield;
  RoutineHandle _fade;
};
