#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

/// A blinking mark on the lobby button that the tutorial wants pressed next.
class UIElement_NoticeTutorial : public Component {
  COMPONENT(UIElement_NoticeTutorial, Component)

  void Init() { Object()->SetActive(false); }
  void SetSummon_TutorialNotice();
  void SetTriggerAction_TutorialNotice();

  void Describe(Fields& f) override;

 private:
  void Show(bool show);
  Routine BlinkNotice();

  Ref<Image> m_noticeImg;
  float m_blinkTime = 1, m_alphaMinValue = 0, m_alphaMaxValue = 1;
};

/// Marks the chosen tab, whose text and place the sliding highlight takes.
class UIElement_Onbutton : public Component {
  COMPONENT(UIElement_Onbutton, Component)

  const std::string& GetText() const;

  void Describe(Fields& f) override;

 private:
  Ref<Text> _text;
};
