#pragma once

#include "framework/presentation/popup/UIPopup.h"

class Button;
class Image;
class Text;
class UIFeature_ActorInfo;
class UIList_Slot_Actor;
struct ServerData_Actor_Client;

/// The player's own profile: the head character, name, number, level and experience, the story reached on each
/// difficulty, the arena rank, the league tier, friends and achievements.
class UIPopup_MyProfile : public Qv::UIPopup {
  COMPONENT(UIPopup_MyProfile, Qv::UIPopup)

 public:
  void Describe(Fields& f) override;
  void OnEnable() override;

 protected:
  void OnAwake() override;

 private:
  void Refresh();
  void RefreshRank();
  void OnRefreshRank();
  void OnClickChangeHeadChar();
  void OnClickHeadChar(Ptr<ServerData_Actor_Client> pActor);
  void OnClick_UserUID();

  Ref<Button> _changeHeadChar, _changeHeadChar2, m_userIDCopyBtn;
  Ref<UIList_Slot_Actor> _currentHeadChar;
  Ref<Image> _currHeadCharImage, _user_ExpSlider;
  Ref<UIFeature_ActorInfo> _currentHeadCharInfo;
  Ref<Text> _user_Name, _user_UniqueID, _user_Level, _user_Exp, _user_ExpRatio;
  std::vector<Ref<Text>> _prog_Scenario;
  Ref<Text> _prog_RankTopRate, _prog_LeagueName, _prog_FriendCount, _prog_AchieveCount;
};
