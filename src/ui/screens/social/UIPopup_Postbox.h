#pragma once

#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"

class Button;
class RecyclingScrollView;
class RectTransform;
class Text;
class UIList_EntitySlot;
class UIList_PostboxSlot;
struct ServerData_MessageFullData;
struct ServerResponse_AcceptPost;
struct ServerResponse_GetPostbox;

/// The player's mail: each piece's box and time left, a panel with what a box holds, and taking one piece or all that
/// fit into the inventories. Mail that the server could not give stays.
class UIPopup_Postbox : public Qv::UIPopup {
  COMPONENT(UIPopup_Postbox, Qv::UIPopup)

 public:
  /// Binds a recycled row to that piece of mail.
  void SetData(Ref<UIList_PostboxSlot> pSlot, int nSlot);
  void ClosePopup() override;
  void Describe(Fields& f) override;
  void OnFixedStep() override;
  void OnPause(bool paused) override;

  /// The pieces that receiving all would take, in list order: boxes that give their one element, and only as many
  /// characters and items as there is room for. With `bTellShortage` the first piece passed over for want of room
  /// opens the notice that offers to make some.
  static std::vector<Ptr<ServerData_MessageFullData>> ReceivableAll(
      const std::vector<Ptr<ServerData_MessageFullData>>& messages, bool bTellShortage = false);

 protected:
  void OnAwake() override;
  void OnOpen() override;

 private:
  void OnClickRefreshButton();
  void OnResponseGetPostbox(Ptr<ServerResponse_GetPostbox> pResponse);
  void Refresh();
  void RemoveExpired();
  void OnDetail(Ref<UIList_EntitySlot> pSlot);
  void ShowRewards(const Ptr<ServerData_MessageFullData>& mail);
  void OnClickReceiveButton(Ref<UIList_PostboxSlot> pSlot);
  void OnClickAllReceiveButton();
  void Send(const std::vector<Ptr<ServerData_MessageFullData>>& mail);
  void OnResponseAcceptPostbox(Ptr<ServerResponse_AcceptPost> pResponse);
  bool CheckAllReceive() const;
  bool IsDetailShown() const;
  void ShowBarWhenScrolls();

  Ref<RecyclingScrollView> _dynamicScrollView;
  Ref<SceneObject> _root_None, _postDetail;
  Ref<Button> _allRefreshButton, _allReceiveButton, _button_PostDetailClose, _button_PostDetailReceive;
  Ref<Text> _postDetailText, _postRemainTime;
  Ref<RectTransform> _contentRoot_Reward;
  Ref<UIList_EntitySlot> _contentInstance_Reward;

  std::vector<Ptr<ServerData_MessageFullData>> _messageList;
  Qv::LocalObjectPool<UIList_EntitySlot> _objectPool_Reward;
  float _remainTime = 0;
  /// The expiry of the mail in the panel.
  int64_t _detailValidTimeStamp = 0;
};
