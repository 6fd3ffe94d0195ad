#pragma once

#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"

class UIList_UserInfo;
class UserData;

/// The choice of a striker among friends and suggested players. It answers exactly once: with the tapped player, or on
/// closing with the automatic choice, if that is switched on, or else with nobody.
class UIPopup_FriendSelect : public Qv::UIPopup {
  COMPONENT(UIPopup_FriendSelect, Qv::UIPopup)

  void Init(Callback<Ptr<UserData>> pOnSelectFriend);
  void ClosePopup() override;

  void Describe(Fields& f) override;
  void OnEnable() override;

 protected:
  void OnAwake() override;

 private:
  void OnClickUserData(Ptr<UserData> pUserData);

  Ref<RectTransform> _contentRoot;
  Ref<UIList_UserInfo> _contentInstance;
  Ref<Toggle> _autoSelect;
  Ref<SceneObject> _nobody;
  Qv::LocalObjectPool<UIList_UserInfo> _objectPool;
  Callback<Ptr<UserData>> _onSelectFriend;
  Ptr<UserData> m_selectFriendData;
};
