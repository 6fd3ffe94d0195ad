#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Forward.h"

class UserData;

/// A player's name, level, experience and face. In the top bar it also shields the lobby behind dialogs.
class UIElement_UserProfile : public Component {
  COMPONENT(UIElement_UserProfile, Component)

  /// Null shows nobody.
  void Init(Ptr<UserData> pUser);
  void RefreshAll();
  /// Stops following the player, and with `bReset` forgets them.
  void Release(bool bReset);
  void OnRelease() { Release(true); }

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

 private:
  enum class Blocker { Unset, None, Dimmed, Clear };

  static Blocker WantedBlocker();
  std::string ExperienceText() const;
  void OnClickChangeHeadChar();
  void OnClickMenu();

  Ref<Text> _nameDest, _uniqueIDDest, _lvDest, _expTextDest;
  Ref<Image> _expSliderDest, _userProfIcon, _mousePreventer;
  bool _expTextByPercent = true;
  Ref<Button> _showProfileBtn, _menuBtn;
  /// The buttons for when no popup is open, and those for when one is.
  Ref<SceneObject> _lobbyOverMenu, _popupOverMenu;
  bool _showMyProfile = false;

  Ptr<UserData> _curUserData;
  Blocker nPrevMousePrevent = Blocker::Unset;
};

/// Shows the player's nickname, and opens the dialog that changes it.
class NicknameChanger : public Component {
  COMPONENT(NicknameChanger, Component)

  void Refresh();
  void OnClickButton();

  void Describe(Fields& f) override;
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<Text> _text;
};
