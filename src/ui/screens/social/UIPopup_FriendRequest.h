#pragma once

#include <string>

#include "framework/presentation/popup/UIPopup.h"

class UIList_UserInfo;
class UserData;
struct ServerResponse_RandomBox;

/// Thanks the player who lent the striker, and offers to become friends. Its gauge turns friendship points into a box.
/// Descriptions and labels are text keys, and the title is not shown.
class UIPopup_FriendRequest : public Qv::UIPopup {
  COMPONENT(UIPopup_FriendRequest, Qv::UIPopup)

  void Init(Ptr<UserData> pUser, bool bShowPresent, bool bShowPoint, bool bPointByForce, const std::string& szTitleKey,
            const std::string& szDesc, const std::string& szButton, Callback<> pOnMainButton);
  void Init(Ptr<UserData> pUser, bool bShowPresent, bool bShowPoint, const std::string& szTitleKey,
            const std::string& szDesc, bool bUseLeftBtn, bool bUseRightBtn, const std::string& szLBtn,
            const std::string& szRBtn, Callback<> pOnLBtn, Callback<> pOnRBtn);

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;

 private:
  void Show(const std::string& descKey, bool showPresent, bool hasTwoButtons);
  void Choose(Callback<>& choice);
  void RefreshPresent();
  void OnClickBtnPresent();
  void OnResponseFriendReply(Ptr<ServerResponse_RandomBox> pResponse);

  Ref<Text> _text_Desc;
  Ref<UIList_UserInfo> _infoSlot;
  Ref<Button> _button_Left, _button_Middle, _button_Right;
  Ref<Text> _text_Left, _text_Middle, _text_Right;
  Ref<SceneObject> _gObj_Present;
  Ref<Image> _slider_Present;
  Ref<Text> _text_Present;
  Ref<Button> _button_Present;
  Callback<> onLBtnClick, onMBtnClick, onRBtnClick;
};
