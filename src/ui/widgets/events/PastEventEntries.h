#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

class EventListData;

/// A button that leads to a past event. Its picture and name are the template's.
class UIElement_PrevEvent : public Component {
  COMPONENT(UIElement_PrevEvent, Component)

  virtual void Init(Ptr<EventListData> pEventData) { _eventData = std::move(pEventData); }
  void OnClickButton();

  void Describe(Fields& f) override;
  void OnWake() override;

 protected:
  Ref<Image> _eventImage;
  Ref<Text> _eventName;
  Ref<Button> _btn;
  Ptr<EventListData> _eventData;
};

/// A past event's entry that shows the name and picture of its dungeon.
class UIElement_AlwaysEventSlot : public UIElement_PrevEvent {
  COMPONENT(UIElement_AlwaysEventSlot, UIElement_PrevEvent)

  void Init(Ptr<EventListData> pEventData) override;
};
