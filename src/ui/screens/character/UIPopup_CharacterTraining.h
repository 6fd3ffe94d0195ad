#pragma once

#include <vector>

#include "framework/presentation/popup/UIPopup.h"

class ActorTableData_PC;
class BackgroundRarity;
class UIElement_TrainingPanel;
class UIFeature_ActorInfo;
struct ServerData_Actor_Client;

/// A character's three trained stats and the training points that it has left to spend on them.
class UIPopup_CharacterTraining : public Qv::UIPopup {
  COMPONENT(UIPopup_CharacterTraining, Qv::UIPopup)

  void Init(Ptr<ServerData_Actor_Client> pActor);
  void Refresh();
  void SetActorTableData(const Ptr<ActorTableData_PC>& pTableData);
  void SetCharacterFront(int nRarity);

  void Describe(Fields& f) override;

 protected:
  void OnOpen() override;
  void OnClose() override;

 private:
  Ref<UIFeature_ActorInfo> _actorInfo;
  std::vector<Ref<UIElement_TrainingPanel>> _trainingPanel;
  Ref<Text> _trainingPoint;
  Ref<BackgroundRarity> m_backgroundRarity;
  Ref<Image> m_panel_Illust, m_characterFront;
  Ptr<ServerData_Actor_Client> _currentActorData;
};

/// Puts one trained stat back to nothing, giving its points back.
class UIPopup_CharacterTrainingReset : public Qv::UIPopup {
  COMPONENT(UIPopup_CharacterTrainingReset, Qv::UIPopup)

  void Init(Ptr<ServerData_Actor_Client> pActor, int nIndex, Callback<> pCallback);

  void Describe(Fields& f) override;

 private:
  void OnPanelDone();

  Ref<UIElement_TrainingPanel> _trainingPanel;
  Callback<> _callback;
};
