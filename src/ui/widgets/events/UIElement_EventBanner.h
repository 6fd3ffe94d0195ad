#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

class EventBanner;

/// One of the lobby's banners. A tap opens what it advertises.
class UIElement_EventBanner : public Component {
  COMPONENT(UIElement_EventBanner, Component)

  void Init(Ptr<EventBanner> pBanner, Ptr<Sprite> pSprite);
  void OnPopupOpen();

  void Describe(Fields& f) override;
  void OnStart() override;

 private:
  Ref<Image> m_bannerImage;
  Ref<Button> m_bannerBtn;
  Ptr<EventBanner> m_eventBanner;
};
