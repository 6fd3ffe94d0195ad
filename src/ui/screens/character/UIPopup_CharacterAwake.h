/*
 * Declares the screen that awakens or transcends a character and the picker it opens for the
 * characters to be consumed. The two share no state: the opener passes its selected ids in through
 * Init and gets the new ones back through a callback. Init has to come before the other calls on
 * either screen, as it supplies the character and the mode or limits that Refresh works from.
 */
#pragma once

#include <optional>
#include <vector>

#include "framework/presentation/popup/UIPopup.h"
#include "net/eServerResult.h"

class ActorTableData_PC;
class BackgroundRarity;
class UIElement_CharList;
class UIElement_CharStatChanges;
class UIElement_MoneyViewer;
class UIElement_StarCountView;
class UIFeature_ActorInfo;
class UIList_EntitySlot;
class UIList_Slot_Actor;
struct ServerData_Actor_Client;

/// Awakens a character, which raises its grade, or transcends it, which raises its level cap. Both spend silver and
/// materials, and may take other characters of the same grade.
class UIPopup_CharacterAwake : public Qv::UIPopup {
  COMPONENT(UIPopup_CharacterAwake, Qv::UIPopup)

  /// `pOnRefresh` runs once the server has accepted.
  void Init(Ptr<ServerData_Actor_Client> pActor, bool bAwake, Callback<> pOnRefresh);
  // Besides drawing the illustration, this empties the selection.
  void SetActorTableData(const Ptr<ActorTableData_PC>& pTableData);
  void Refresh();
  void OnClickRequestAwake();
  void OnClickSelectCharacters();

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnOpen() override;
  void OnOpenComplete() override;
  void OnClose() override;

 private:
  // Closes at once if the screen is fully open, otherwise as soon as its opening completes.
  void CloseWhenOpen();
  void SetTransLevelText();
  void OnSelected(std::vector<int64_t> vSelected);
  void SendRequest();
  void OnResponse(eServerResult::e eResult);
  // Lets the player press the button again; the selection is kept.
  void OnUnequipFailed(eServerResult::e) { m_isRequestProc = false; }

  Ref<UIFeature_ActorInfo> _actorInfo;
  Ref<UIElement_StarCountView> _actorStarViewer, _reqStarCount;
  Ref<Button> _helpButton_Awake, _helpButton_Trans;
  std::vector<Ref<UIElement_CharStatChanges>> _statChanges;
  Ref<Button> _levelUpButton;
  Ref<Text> _levelUpButtonText;
  Ref<UIElement_MoneyViewer> _levelUpCostViewer;
  Ref<Text> _transLevelText;
  std::vector<Ref<UIList_EntitySlot>> _materials;
  std::vector<Ref<UIList_Slot_Actor>> _materialCharacters;
  Ref<Text> _popupSubject, _upgradeDesc, _materialSubject;
  Ref<Button> _btn_SelectCharacters;
  Ref<Text> _selectedCount;
  Ref<BackgroundRarity> m_backgroundRarity;

  Ptr<ServerData_Actor_Client> _currentActorData;
  // Unique ids of the characters to consume. They are looked up again at each use, so a character
  // that has gone resolves to nothing.
  std::vector<int64_t> _selectedActors;
  // Written by Refresh from the materials row; zero means that no characters are consumed.
  int _reqSameGradeCharCount = 0;
  bool _isAwake = true;
  // True from the press of the button until the reply or a failed unequip.
  bool m_isRequestProc = false;
  bool _closeWhenOpen = false;
  Callback<> _onCallback;
};

/// Picks the characters that an awakening or a transcendence takes: of the target's grade, and for a transcendence
/// copies of the target itself.
class UIPopup_CharacterAwakeSelect : public Qv::UIPopup {
  COMPONENT(UIPopup_CharacterAwakeSelect, Qv::UIPopup)

  void Init(Ptr<ServerData_Actor_Client> pUpgradeTargetActor, int nReqCount, bool bReqSameGrade, bool bReqSameCharTid,
            const std::vector<int64_t>& vSelectedList, Callback<std::vector<int64_t>> pCallback);
  void Refresh();
  void OnClickCard(Ptr<ServerData_Actor_Client> pActor);
  void OnClickAccept();

  // Refers to the live list, which changes with the player's taps and lasts only as long as the
  // picker.
  const std::vector<Ptr<ServerData_Actor_Client>>& Selected() const { return _selectedActors; }

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnOpen() override;
  void OnClose() override;

 private:
  Ref<UIElement_CharList> _actorList;
  Ref<Button> _accept;
  Ref<Text> _textCharLimit, _textCount;
  Ptr<ServerData_Actor_Client> _curActor;
  bool _reqSameGrade = true, _reqSameCharTid = false;
  // An upper bound on the picks, not a minimum: accepting fewer is allowed.
  int _reqCount = 0;
  std::vector<Ptr<ServerData_Actor_Client>> _selectedActors;
  Callback<std::vector<int64_t>> _onCallback;
};
