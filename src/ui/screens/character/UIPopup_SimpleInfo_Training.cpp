#include "ui/screens/character/UIPopup_SimpleInfo_Training.h"

#include "player/records/IUserDataConstruct.h"
#include "player/records/ServerData_Actor_Client.h"
#include "ui/widgets/character/UIElement_TrainingPanel.h"

DEFINE_COMPONENT(UIPopup_SimpleInfo_Training)

void UIPopup_SimpleInfo_Training::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _trainings);
}

void UIPopup_SimpleInfo_Training::Init(Ref<IUserDataConstruct> pUserData, Ptr<ServerData_Actor> pActor) {
  if (!pActor) return;
  // Each panel keeps a copy of its own, so that nothing here reaches the owner's record.
  for (int i = 0; i < std::ssize(_trainings); ++i) _trainings[i]->Set(pActor->CreateClientData(pUserData), i, {});
}
