#pragma once

#include <vector>

#include "framework/presentation/popup/UIPopup.h"

class IUserDataConstruct;
class UIElement_TrainingPanel;
struct ServerData_Actor;

/// Another player's character's trained stats, without the buttons that train them.
class UIPopup_SimpleInfo_Training : public Qv::UIPopup {
  COMPONENT(UIPopup_SimpleInfo_Training, Qv::UIPopup)

  void Init(Ref<IUserDataConstruct> pUserData, Ptr<ServerData_Actor> pActor);

  void Describe(Fields& f) override;

 private:
  std::vector<Ref<UIElement_TrainingPanel>> _trainings;
};
