#pragma once

#include "framework/presentation/popup/UIPopupCallRegister.h"

class EventData;
class EventListData;

/// A button for something that runs out: it looks again when it is enabled and when the earliest end has passed.
class ExpiringMenuButton : public Qv::ControlListener {
  COMPONENT(ExpiringMenuButton, Qv::ControlListener)

  void OnEnable() override;
  void OnFrame() override;

 protected:
  virtual void Refresh() = 0;
  void NoteEnd(int64_t endUtcMillis) { _minEndTime = std::min(_minEndTime, endUtcMillis); }

 private:
  static constexpr int64_t kNever = std::numeric_limits<int64_t>::max();

  int64_t _minEndTime = kNever;
};

/// Opens the list of the running events.
class UIPopupCallRegister_MainMenu_Event : public ExpiringMenuButton {
  COMPONENT(UIPopupCallRegister_MainMenu_Event, ExpiringMenuButton)

  void OnClicked() override;

 private:
  void Refresh() override;

  std::vector<Ptr<EventListData>> _validEventList;
};

/// The banner of the running dungeon event, hidden while there is none.
class UIPopupCallRegister_MainMenu_EventBanner : public ExpiringMenuButton {
  COMPONENT(UIPopupCallRegister_MainMenu_EventBanner, ExpiringMenuButton)

  void OnClicked() override;

  void Describe(Fields& f) override;

 private:
  void Refresh() override;

  Ref<Image> _eventBannerImage;
  Ptr<EventListData> _event;
};

/// Shown while some characters enjoy a stage buff.
class UIPopupCallRegister_MainMenu_EventBuff : public ExpiringMenuButton {
  COMPONENT(UIPopupCallRegister_MainMenu_EventBuff, ExpiringMenuButton)

  void OnClicked() override;

 private:
  void Refresh() override;
};
