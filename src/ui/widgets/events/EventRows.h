#pragma once

#include "base/Color.h"
#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

class EventListData;
class GameItemData_BuffItem;
class StageBuffData;
class StageBuffStat;

/// A running event with its tokens and the time left. It hides itself when the event ends.
class UIList_GameEvent : public Component {
  COMPONENT(UIList_GameEvent, Component)

  Callback<Ptr<EventListData>> onClicked;

  void SetData(Ptr<EventListData> pEventList);
  void OnClickButton() { onClicked(_eventListData); }

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnLateFrame() override;

 private:
  Ref<Button> _button;
  Ref<Image> _background;
  Ref<SceneObject> _ticketRoot;
  Ref<Image> _ticketIcon;
  Ref<Text> _ticketCount, _remainTime;
  Ptr<EventListData> _eventListData;
  int64_t _validEndTime = 0;
};

/// What a time-limited buff gives one character. The time left is written once.
class UIElement_EventBuffInfo : public Component {
  COMPONENT(UIElement_EventBuffInfo, Component)

  void Init(const StageBuffData& pBuff, const StageBuffStat& pStat, const std::string& szActorTid);

  void Describe(Fields& f) override;

 private:
  Ref<Image> _eventImage;
  Ref<Text> _eventName, _eventDesc, _leastTimeDest;
  Color _timeColor = Color::White();
};

/// A buff item that the player switches on and off. The picker saves the choice.
class UIList_BuffItem : public Component {
  COMPONENT(UIList_BuffItem, Component)

  /// Runs before the switch turns.
  Callback<Ptr<GameItemData_BuffItem>> onClicked;

  void SetData(Ptr<GameItemData_BuffItem> pItem);
  void SetToggleImg(bool bOn);
  void SetFocus(bool bFocus);
  void OnClick_AllSelect(bool bOn) { SetToggleImg(bOn); }
  void OnClickButton();
  const Ptr<GameItemData_BuffItem>& BuffItem() const { return m_buffItem; }
  bool IsBuffOn() const { return m_isBuffOn; }

  void Describe(Fields& f) override;
  void OnWake() override;

 private:
  Ref<Button> _button;
  Ref<Image> _toggleImg, m_BuffIcon;
  Ref<Text> m_BuffIName, m_BuffICount;
  Ref<Image> _focused;
  Ptr<GameItemData_BuffItem> m_buffItem;
  bool m_isBuffOn = false;
};
