#pragma once

#include "framework/presentation/popup/UIPopup.h"

class Text;
namespace Qv {
class TweenBase;
}

/// The banner that announces a battle's mission. It closes itself at the end of its animation.
class UIPopup_MissionPresent : public Qv::UIPopup {
  COMPONENT(UIPopup_MissionPresent, Qv::UIPopup)

  void Init(const std::string& szSubjectKey);

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;

 private:
  void OnTweenEnd() { ClosePopup(); }

  Ref<Text> _subjectDest;
  Ref<Qv::TweenBase> _tweenBase;
};
