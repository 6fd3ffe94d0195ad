#pragma once

#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/EconomyEnums.h"

struct ServerResponse_AddAccount;

/// The settings screen: the local settings on one page, the account and the links on another. A setting is stored the
/// moment that its control changes.
class UIPopup_Option : public Qv::UIPopup {
  COMPONENT(UIPopup_Option, Qv::UIPopup)

  static constexpr int kGamePage = 0, kAccountPage = 1;

  void ShowPage(int page);

  /// The coupon page's address for this player.
  static std::string CouponAddress();

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnOpen() override;

 private:
  /// An on/off setting and its "ON" or "OFF".
  struct Switch {
    Ref<Toggle> toggle;
    Ref<Text> label;

    bool IsOn() const;
    void Show(bool on) const;
    void Describe(Fields& f);
  };

  // Settings
  void ShowSettings();
  void OnToggledPush_All(bool on) { StorePush(on, on, on); }
  void OnToggledPush(bool) { StorePush(_pushCondition.IsOn(), _pushSystem.IsOn(), _pushNight.IsOn()); }
  void StorePush(bool condition, bool system, bool night);
  void OnToggledSound(bool);
  void OnToggledIngameUiEffect(bool on);
  void OnToggledGraphic_Shadow(bool on);
  void OnToggleCameraDist(int level);
  void OnToggleCameraShake(int level);
  void OnClickButtonLanguage();
  void OnClickLanguageListItem(std::string name);
  void OnClickButtonQuality();
  void OnClickQualityListItem(std::string name);

  // Account
  void ShowAccount();
  void ResetAccountText();
  void OnClickAddAccount(eSocialType::e type);
  void OnResponseAddAccount(Ptr<ServerResponse_AddAccount> reply, eSocialType::e type);
  void FailedLogin();
  void OnClick_UserUID();
  void OnClickButtonServerChange();
  void OnClickButtonLogout();
  void OnClickButtonUnregister();

  // Links
  void OnCLickNotice();
  void OnClickButtonCoupon();
  void OnClickButtonCommunity();
  void OnClickButtonDiscord();
  void OnClickButtonCustomerCenter();
  void OnClickButtonTerms();
  void OnClickButtonCredit();

  std::vector<Ref<Toggle>> _tabs;
  std::vector<Ref<SceneObject>> _pages;

  Switch _pushAll, _pushNight, _pushCondition, _pushSystem, _music, _effects, _shadow, _ingameUiEffect;
  Ref<Text> _text_Language, _text_Graphic_Quality;
  /// The index is the level.
  std::vector<Ref<Toggle>> _toggles_CameraDist, _toggles_CameraShake;

  Ref<Button> _btn_Apple;
  Ref<Text> _text_Google, _text_Facebook, _text_Apple;
  Ref<Text> m_curVersion, m_userUIDText, m_myServerName;
  bool _waitAddAccount = false;
};
