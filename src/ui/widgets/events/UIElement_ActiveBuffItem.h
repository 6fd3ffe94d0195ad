#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"
#include "engine/ui/graphics/Image.h"
#include "framework/core/util/LocalObjectPool.h"
#include "game/definitions/enums/SystemEnums.h"

/// Shows the buff items that are switched on for a mode, and opens their picker.
class UIElement_ActiveBuffItem : public Component {
  COMPONENT(UIElement_ActiveBuffItem, Component)

  void Init(eGameRuleType::e eRuleType);
  void ShowActiveBuff();
  void OnClick_ActiveBuff();

  void Describe(Fields& f) override;
  void OnStart() override;

 private:
  Ref<Button> m_buffActiveBtn;
  Ref<RectTransform> m_contentRoot_BuffItem;
  Ref<Image> m_contentInstance_BuffItem;
  Ref<Image> m_activeBuffBtnBG;
  /// Without a buff, and with one.
  std::vector<Ptr<Sprite>> m_activeBuffImgs;
  Qv::LocalObjectPool<Image> m_objectPool_ActiveBuff;
  eGameRuleType::e m_curRuleType = eGameRuleType::Max;
};
