#pragma once

#include "base/Routine.h"
#include "framework/presentation/popup/UIPopup.h"

class Button;
class Image;
class InputField;
class RecyclingScrollView;
class Text;
class UIList_UserInfo;
class UserData;
class UserDataFriend;
struct FriendRequestProcessResult;
struct ServerResponse_DeleteFriend;
struct ServerResponse_FavoriteFriend;
struct ServerResponse_FindFriendByNickname;
struct ServerResponse_FriendReply;
struct ServerResponse_FriendRequest;
struct ServerResponse_RandomBox;

/// The player's friends, the requests to become one, and the search by nickname. Every change to the friend data
/// follows the server's agreement; no request asks for more friends than the slots hold.
class UIPopup_Friend : public Qv::UIPopup {
  COMPONENT(UIPopup_Friend, Qv::UIPopup)

 public:
  ENUM(eFriendTabState, FriendList, ReceiveList, Find);

  /// Draws again the visible row of that player, whose profile has arrived.
  void RefreshFriendRequestUserData(const std::string& szUserID, bool bIsFriend);
  /// Binds a recycled row to that entry of the list.
  void SetData(Ref<UIList_UserInfo> pRow, int nIndex);
  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnOpen() override;

 private:
  Routine OnClickFriendListInternal(bool receiveList);
  void OnClickFriendList();
  void OnClickReceiveList();
  void OnClickFindBtn();
  void RefreshTab();
  void RefreshByTab(eFriendTabState eState);
  void RefreshPresent();
  void OnClickPresentBtn();
  void OnResponseUseFriendship(Ptr<ServerResponse_RandomBox> pResponse);

  void OnClickedFavorite(Ptr<UserData> pUser);
  void OnResponseFavoriteFriend(Ptr<ServerResponse_FavoriteFriend> pResponse);
  void OnClickedDelete(Ptr<UserData> pUser);
  void DeleteSelected();
  void OnResponseDeleteFriend(Ptr<ServerResponse_DeleteFriend> pResponse);

  void OnClickFindUserBtn();
  void OnResponseFindFriendByNickname(Ptr<ServerResponse_FindFriendByNickname> pResponse);
  void SetFindError(const std::string& szKey);
  void OnClickedFriendRequest(Ptr<UserData> pUser);
  void OnResponseFriendRequest(Ptr<ServerResponse_FriendRequest> pResponse, Ptr<FriendRequestProcessResult> pResult);

  void OnClickedAccept(Ptr<UserData> pUser);
  void OnClickedDeny(Ptr<UserData> pUser);
  void OnClickAllReceiveBtn();
  void OnResponseFriendReply(Ptr<ServerResponse_FriendReply> pResponse);
  void MessagePopup(const std::string& szKey);
  int FriendCount() const;

  Ref<RecyclingScrollView> _dynamicScrollView;
  Ref<Text> _text_SlotCount, _text_FindSlotCount, _text_Present, _text_Error;
  Ref<SceneObject> _root_Present, _recieveDescObject, _root_None, _root_Friend, _root_Find, _root_Error;
  Ref<Image> _slider_Present;
  Ref<Button> _button_Present, _button_FriendList, _button_ReceiveList, _button_Find, _find_Button;
  Ref<UIList_UserInfo> _find_User;
  Ref<InputField> _find_Input;

  eFriendTabState _friendTabState = eFriendTabState::FriendList;
  Ptr<UserDataFriend> _selectDataFriend;
  RoutineHandle _listRoutine;
};
