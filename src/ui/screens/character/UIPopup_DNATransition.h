#pragma once

#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"

class UIList_DNATransition;
struct ServerData_Actor_Client;

/// The player's other copies of a character that can pass on their gene of one slot.
class UIPopup_DNATransition : public Qv::UIPopup {
  COMPONENT(UIPopup_DNATransition, Qv::UIPopup)

  /// `transitionComplete` runs once a gene has been passed on, before this screen closes.
  void Init(Ptr<ServerData_Actor_Client> pActor, int nSlot, Callback<> transitionComplete);

  /// The copies of the receiver that can give their gene of that slot, in the order of the collection.
  static std::vector<Ptr<ServerData_Actor_Client>> Candidates(const ServerData_Actor_Client& pReceiver, int nSlot);

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnOpen() override;
  void OnClose() override;

 private:
  void OnClickSource(Ptr<ServerData_Actor_Client> pSource);
  void OnTransitioned();

  Ref<UIList_DNATransition> _currentActor;
  Ref<RectTransform> _sourceRoot;
  Ref<UIList_DNATransition> _sourceInstance;
  Qv::LocalObjectPool<UIList_DNATransition> _objectPool;
  Ref<SceneObject> _noSource;
  Ptr<ServerData_Actor_Client> _curActor;
  Callback<> m_transitionComplete;
  int _slotIndex = 0;
};
