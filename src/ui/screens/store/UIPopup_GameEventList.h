#pragma once

#include <vector>

#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"

class EventListData;
class UIList_GameEvent;

/// The events that are running, one row each.
class UIPopup_GameEventList : public Qv::UIPopup {
  COMPONENT(UIPopup_GameEventList, Qv::UIPopup)

 public:
  void Init(std::vector<Ptr<EventListData>> validEventList);
  void Refresh();
  /// A list of several games opens its hub; a list of one opens that game at once.
  void OnClickListItem(Ptr<EventListData> pEventList);

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnEnable() override;

 private:
  Ref<RectTransform> _contentRoot;
  Ref<UIList_GameEvent> _contentInstance;
  Qv::LocalObjectPool<UIList_GameEvent> _objectPool;
  std::optional<std::vector<Ptr<EventListData>>> _validEventList;
};
