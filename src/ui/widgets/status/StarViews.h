#pragma once

#include "engine/ui/Forward.h"
#include "framework/core/util/LocalObjectPool.h"

struct ServerData_Actor;

/// One star with a number on it.
class UIElement_Star : public Component {
  COMPONENT(UIElement_Star, Component)

  void Init(bool /*bDefaultColor*/, int nCount) { SetStarCount(nCount); }
  /// The number is hidden below 1.
  void SetStarCount(int nCount);

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  Ref<Text> _star_Count;
  Ref<RectTransform> _star_Rect;
};

/// A character's row of stars: the earned ones, a preview of the next, the blank ones, then its transcendence and
/// reinforcement.
class UIElement_StarCountView : public Component {
  COMPONENT(UIElement_StarCountView, Component)

  /// The offsets preview one more awakening or transcendence. A row of required stars has no preview.
  void Set(const Ptr<ServerData_Actor>& pActor, bool bStarOffset = false, bool bTransOffset = false,
           bool isReqStar = false);

  void Describe(Fields& f) override;

 private:
  void ShowStars(Qv::LocalObjectPool<Image>& pool, Ref<Image> instance, int count);

  Ref<Image> _starInstance, _glowStar, _blankInstance, _transIcon;
  Ref<Text> _transDest;
  Ref<SceneObject> _glowTrans;
  Ref<RectTransform> _starArrayRoot;
  Ref<Text> _starDest, _reinforceDest;
  Qv::LocalObjectPool<Image> _objectPool, _objectPool_blank;
};
