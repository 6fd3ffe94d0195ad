#pragma once

#include <string>
#include <vector>

#include "framework/core/util/LocalObjectPool.h"
#include "net/eServerResult.h"
#include "ui/screens/events/UIPopup_EventGame.h"

class EventDungeonData;
class SubStageTableData;
class UIList_SubStage;
class UserData;

/// The entry to an event dungeon: its stages, the plays left, the tokens that it can still pay, and the time to the
/// event's end. It comes back by itself, on the same dungeon, after the battle.
class UIPopup_EventDungeon : public UIPopup_EventGame {
  COMPONENT(UIPopup_EventDungeon, UIPopup_EventGame)

 public:
  void Init(const std::string& szDungeonTid);
  void OnClickStage(bool bNuclearMode, Ptr<SubStageTableData> pStage);
  void OnClickStart(bool bStart, std::vector<std::string> vConcentrates, Ptr<UserData> pFriend);
  void OnStartModeResult(eServerResult::e eResult);
  void OnClickEventTicketButton();

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnOpen() override;
  void OnEnable() override;
  void OnFixedStep() override;
  void OnTextSetting() override;

 private:
  void RefreshTicketsLeft();
  void OnClickSweep();
  void OnSweepResult();

  Ref<RectTransform> _listRoot;
  Ref<UIList_SubStage> _listInstance;
  Ref<Text> _leastTicket, _eventTicketDesc, _eventTicketLeft;
  Ref<Image> _eventTicketImage, _backGrountImage, _textNameImage;
  /// The ticket's chip, which a dungeon that pays no event goods does without.
  Ref<SceneObject> _eventTicketRoot;
  Qv::LocalObjectPool<UIList_SubStage> _objectPool;
  int _roundInd = 0;
  bool _refreshUI = false;
  Ref<Qv::UIPopup> _ready;

  /// Outlives the popup, so that the lobby can bring the same dungeon back after the battle.
  static inline Ptr<EventDungeonData> _dungeonData;
};
