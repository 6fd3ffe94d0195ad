#pragma once

#include <optional>

#include "base/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/controls/RecyclingScrollView.h"

class Button;
class Image;
class Sprite;
class Text;
class UIList_Slot_Actor;
class UserData;
class UserDataFriendRequest;

/// Another player as a row: a friend, a received request, or a striker's owner.
class UIList_UserInfo : public Component, public RecycledRow {
  COMPONENT(UIList_UserInfo, Component)

  Callback<Ptr<UserData>> onClick, onAcceptClick, onDenyClick, onFavoriteClick, onDeleteClick;

  /// `bFind` gives the row the buttons of a request. `bPointByForce` counts points that were earned today already.
  void Init(Ptr<UserData> pUserData, bool bShowPoint, bool bFind, bool bPointByForce);
  void Init(Ptr<UserDataFriendRequest> pUserData, bool bShowPoint, bool bPointByForce);
  /// Shows how long ago that moment was.
  void SetTime(int64_t nTime);
  const Ptr<UserData>& CurUserData() const { return _curUserData; }

  void onUpdateItem(int index) override;
  void Describe(Fields& f) override;
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Draw(bool isRequest, bool showPoint, bool pointByForce);
  /// Again in a new language.
  void ShowLastAccess();
  void DrawStanding();
  void ShowFavorite(bool isFavorite);
  void OnClickCharCard(Ref<UIList_Slot_Actor>);

  Ref<Button> _button, _button_Accept, _button_Deny, _button_Favorite, _button_Delete;
  Ref<UIList_Slot_Actor> _charSlot;
  Ref<Text> _levelDest, _nameDest, _pointDest, _loginTimeDest;
  Ref<SceneObject> _root_Point, _icon_Favorite, _icon_Recommend;
  Ref<Image> _image_Favorite, _background;
  Ptr<Sprite> _sprite_OnFavorite, _sprite_OffFavorite;
  /// Plain, favourite, recommended.
  std::vector<Ptr<Sprite>> _sprite_Background;
  Ptr<UserData> _curUserData;
  std::optional<int64_t> _lastLogin;
};
