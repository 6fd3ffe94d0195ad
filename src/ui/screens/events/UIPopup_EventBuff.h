#pragma once

#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"

class UIElement_EventBuffInfo;

/// The stage buffs that are active now, one row for each character that they favour.
class UIPopup_EventBuff : public Qv::UIPopup {
  COMPONENT(UIPopup_EventBuff, Qv::UIPopup)

 public:
  void Refresh();

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnOpen() override { Refresh(); }
  /// The rows are texts of the language in use.
  void OnTextSetting() override;

 private:
  Ref<RectTransform> _contentRoot;
  Ref<UIElement_EventBuffInfo> _contentInstance;
  Qv::LocalObjectPool<UIElement_EventBuffInfo> _objectPool;
};
