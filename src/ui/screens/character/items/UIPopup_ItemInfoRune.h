#pragma once

#include "framework/presentation/popup/UIPopup.h"
#include "net/eServerResult.h"

class GameItemData_Rune;
class UIElement_RuneSlotActor;
struct ServerData_Item_Rune;
struct ServerResponse_RandomBox;

/// One rune with its stats and set. For the player's own rune it is also where the rune is combined, broken down,
/// released and sold; shown only, it has no such buttons.
class UIPopup_ItemInfoRune : public Qv::UIPopup {
  COMPONENT(UIPopup_ItemInfoRune, Qv::UIPopup)

  void Set(Ptr<ServerData_Item_Rune> pRune, Callback<> pOnRefresh, bool bShowOnly);
  void Refresh();

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnOpen() override;
  void OnClose() override;

 private:
  void OnClickCompose();
  void OnClickDecompose();
  void OnClickDecomposeLocked();
  void OnClickUnequip();
  void OnClickSell();
  void OnUnequipped(eServerResult::e eResult);
  void ShowRandomBoxResultAndClose(const Ptr<ServerResponse_RandomBox>& pReply, const std::string& szTitle);
  Ptr<GameItemData_Rune> RuneRow() const;
  bool IsSymbol() const;

  Ref<UIElement_RuneSlotActor> _itemSlot;
  Ref<SceneObject> _root_ManageButtons, _root_DefaultButtons;
  Ref<Button> _btn_Compose, _btn_Decompose, _btn_DecomposeLocked, _btn_UnEquip, _btn_Sell;
  Ref<Text> _btn_Compose_Text;

  Ptr<ServerData_Item_Rune> _curItem;
  Callback<> _onRefresh;
  bool _showOnly = false;
  bool _isWaitResponse = false;
};
