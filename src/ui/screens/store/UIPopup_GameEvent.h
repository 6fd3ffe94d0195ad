#pragma once

#include <string>
#include <vector>

#include "framework/presentation/popup/UIPopup.h"

class EventData;
class EventListData;

/// The hub of one event: its picture, the time to its end, its rules, the tickets owned, and the buttons that lead to
/// the games under it.
class UIPopup_GameEvent : public Qv::UIPopup {
  COMPONENT(UIPopup_GameEvent, Qv::UIPopup)

 public:
  /// One of the hub's two action buttons, bound to the event it leads to.
  struct ButtonComponent {
    Ref<Button> _button;
    Ref<Text> _text;
    Ptr<EventData> _eventData;
    Callback<Ptr<EventData>> _callback;

    const Ptr<EventData>& EventData() const { return _eventData; }
    void Init(Ptr<::EventData> eventData, Callback<Ptr<::EventData>> callback);
    void OnClick();
    void Close();
    static std::string GetButtonLocalString(const Ptr<::EventData>& eventData);
    void Describe(Fields& f);
  };

  void Init(Ptr<EventListData> pEventList, bool prevEvent);
  void Refresh();
  void OnClickButton(Ptr<::EventData> pEvent);
  void OnClickEventRuleButton();
  void OnClickEventBuffButton();

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnEnable() override;
  void OnClose() override;
  void OnLateFrame() override;
  void OnTextSetting() override;

 private:
  void OnClickUseTicket();
  void OnClickGetTicket();
  void RefreshTicket();
  void ShowTitleSideFades();

  Ref<Image> _eventImage;
  Ref<Text> _remainTime;
  Ref<SceneObject> _ticketRoot;
  Ref<Image> _ticketIcon;
  Ref<Text> _ticketCount;
  Ref<Button> _eventBuffButton;
  Ref<Button> _ruleDescButton;
  ButtonComponent _useTicketButton;
  ButtonComponent _getTicketButton;
  Ref<Text> _curMissionName;
  /// The dungeon's own picture, standing in the room that a hub without a ticket count leaves.
  Ref<Image> _dungeonPicture;
  /// The title picture in its own proportions, and the fades at its sides, shown while the night lies beside it.
  Ref<RectTransform> _titleFrame;
  std::vector<Ref<SceneObject>> _titleSideFades;

  Ptr<EventListData> _pEventList;
  std::vector<Ptr<::EventData>> _eventDatas;
  int64_t _validEndTime = 0;
  bool _prevEvent = false;
};
