#pragma once

#include <vector>

#include "ui/screens/stage/ready/UIPopup_CharacterSelect.h"

class UIElement_CharList;
class UIList_CharCard;
struct ServerData_Actor_Client;

/// A form of the hunt's team ready in which one character of the roster is picked, of those whose hunt health is not
/// spent, to face the hunt's target. Its start only settles the lobby's music.
class UIPopup_CharacterSelect_Hunt : public UIPopup_CharacterSelect {
  COMPONENT(UIPopup_CharacterSelect_Hunt, UIPopup_CharacterSelect)

  void SetStageData(Ptr<SubStageTableData> pStageData, eGameRuleType::e eCurRuleType, StartCallback pCallback,
                    Callback<> pClickSweep) override;
  void UnselectCharacter() { OnActorSelect(nullptr); }
  void OnActorSelect(Ptr<ServerData_Actor_Client> pActor);
  const Ptr<ServerData_Actor_Client>& SelectedActor() const { return _selectedActor; }

  void Describe(Fields& f) override;
  void OnLateFrame() override;

 protected:
  void OnAwake() override;
  void OnOpen() override;
  void OnClose() override { Base::OnClose(); }
  void OnClickStart() override;

 private:
  static float HuntRatio(const Ptr<ServerData_Actor_Client>& actor);
  bool CanStart() const;
  void OnClickCard(Ptr<ServerData_Actor_Client> pActor);
  void OnClickCardWhenFocused(Ptr<ServerData_Actor_Client> pActor);

  std::vector<Ref<UIList_CharCard>> _charCards;
  Ref<Image> _stageElement, _actorType;
  Ref<Text> _title, _round;
  Ref<UIElement_CharList> _charList;
  Ref<SceneObject> _selectedSlot;
  Ptr<ServerData_Actor_Client> _selectedActor;
};
