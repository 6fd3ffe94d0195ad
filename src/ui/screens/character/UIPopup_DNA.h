#pragma once

#include <vector>

#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"
#include "net/eServerResult.h"

class ActorTableData_PC;
class BackgroundRarity;
class UIElement_MoneyViewer;
class UIFeature_ActorInfo;
class UIList_EntitySlot;
struct ServerData_Actor_Client;

/// The toggle of one gene slot.
struct DNAPopupElement {
  Ref<Button> button;
  std::vector<Ref<Image>> images;
  Ref<Text> levelDesc;
  Ref<Image> checkMark;
  void Describe(Fields& f);
};

/// A character's three gene slots: the chosen one's level now and next, and what raising it costs.
class UIPopup_DNA : public Qv::UIPopup {
  COMPONENT(UIPopup_DNA, Qv::UIPopup)

  void Init(Ptr<ServerData_Actor_Client> pActorState);
  void Refresh();
  void SetActorTableData(const Ptr<ActorTableData_PC>& pTableData);
  void SetCharacterFront();

  void OnClickDNAList();
  void OnClickTransition();
  void OnClickInvestExtra();
  void OnClickDNASlot(int nSlot);
  void OnClickAccept();

  int SlotIndex() const { return _slotIndex; }

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnOpen() override;
  void OnClose() override;

 private:
  void OnUpgraded(eServerResult::e eResult);
  void ShowNoUpgrade();

  Ref<UIFeature_ActorInfo> _actorInfo;
  std::vector<DNAPopupElement> _dnaToggles;
  Ref<Button> _btn_dnaList, _btn_Transition, _btn_Accept;
  Ref<SceneObject> m_descPanel, m_matPanel, m_uielementNone;
  Ref<Text> _curr_LevelDesc, _curr_DNADesc, _next_LevelDesc, _next_DNADesc;
  Ref<RectTransform> _matRoot;
  Ref<UIList_EntitySlot> _matInstance;
  Qv::LocalObjectPool<UIList_EntitySlot> _matObjectPool;
  Ref<UIElement_MoneyViewer> _moneyViewer;
  Ref<BackgroundRarity> m_backgroundRarity;
  Ref<Image> m_panel_Illust, m_characterFront;

  Ptr<ServerData_Actor_Client> _actorState;
  int _slotIndex = 0;
  /// An upgrade is under way; a second press waits for its answer.
  bool m_isRequestProc = false;
};
