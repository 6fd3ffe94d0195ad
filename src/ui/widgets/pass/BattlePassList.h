#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "framework/core/util/LocalObjectPool.h"

class BattlePassData;
class UIElement_RedDot_BattlePass;

/// A picture that belongs to one pass, inside a pass entry.
class UIElement_BattlePassIcon : public Component {
  COMPONENT(UIElement_BattlePassIcon, Component)

  void SetIcon(const Ptr<Sprite>& sprite);
  void Describe(Fields& f) override;

 private:
  Ref<Image> m_bottomImg;
};

/// One running pass in the list; a tap opens it. The template holds a picture for each pass that has one, named after
/// the pass, and the entry keeps only that of its own pass.
class UIElement_BattlePassSlot : public Component {
  COMPONENT(UIElement_BattlePassSlot, Component)

  void Init(Ptr<BattlePassData> pPass);
  void Click();

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  Ref<Image> _eventImage;
  std::vector<Ref<Image>> _saleImageList;
  Ref<Text> _eventName, _eventDes;
  Ref<Button> _btn;
  Ref<UIElement_RedDot_BattlePass> _missionRedDot;
  Ref<SceneObject> _passIconList;
  std::vector<Ref<SceneObject>> _IconList;
  Ptr<BattlePassData> _battlePassData;
};

/// The passes that run now and still hold a reward, kept up to date while shown.
class BattlePassList : public Component {
  COMPONENT(BattlePassList, Component)

  static const std::vector<Ptr<BattlePassData>>& firstPassData();

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnEnable() override;
  void OnFrame() override;

 private:
  void Refresh();

  Ref<RectTransform> _content;
  Ref<UIElement_BattlePassSlot> _Element_BattlePassSlot;
  Qv::LocalObjectPool<UIElement_BattlePassSlot> _passListPool;
  int _updateCnt = 60;
  int _cnt = 0;
};
