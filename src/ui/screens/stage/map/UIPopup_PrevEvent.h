#pragma once

#include <vector>

#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"
#include "ui/widgets/events/PastEventEntries.h"

/// Lists the past events whose stages stay open.
class UIPopup_PrevEvent : public Qv::UIPopup {
  COMPONENT(UIPopup_PrevEvent, Qv::UIPopup)

  static std::vector<Ptr<EventListData>> PastEvents();
  void Init();

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  /// The entries name their dungeons in the language in use.
  void OnTextSetting() override;

 private:
  Ref<RectTransform> _content;
  Ref<UIElement_AlwaysEventSlot> _element;
  Qv::LocalObjectPool<UIElement_AlwaysEventSlot> _pool;
};
