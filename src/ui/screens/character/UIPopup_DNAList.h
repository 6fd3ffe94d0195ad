/*
 * Declares a list popup that keeps no actor or slot: each Init call draws from its arguments
 * alone.
 */
#pragma once

#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"

class UIList_DNAListView;
struct ServerData_Actor;

/// Every gene that a character can get in one slot.
class UIPopup_DNAList : public Qv::UIPopup {
  COMPONENT(UIPopup_DNAList, Qv::UIPopup)

  void Init(Ptr<ServerData_Actor> pActor, int nSlotIndex);

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;

 private:
  Ref<Text> _dnaCategoryDesc;
  Ref<RectTransform> _listRoot;
  Ref<UIList_DNAListView> _listInstance;
  // Reuses rows between calls to Init; OnAwake must set it up first.
  Qv::LocalObjectPool<UIList_DNAListView> _objectPool;
};
