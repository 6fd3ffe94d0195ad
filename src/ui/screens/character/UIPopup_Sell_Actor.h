#pragma once

#include "ui/screens/character/UIPopup_Sell.h"

/// Sells characters, or takes them apart. Liked characters, the head character and squad members are not listed.
class UIPopup_Sell_Actor : public UIPopup_Sell<ServerData_Actor_Client> {
  COMPONENT(UIPopup_Sell_Actor, UIPopup_Sell<ServerData_Actor_Client>)

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;
  void OnOpen() override;
  void OnClose() override;
  void OnInit() override;
  void OnRefresh() override;
  void OnClickSell() override { Confirm(true); }
  void OnClickDecomp() override { Confirm(false); }
  void OnClickAutoSelect() override;

 private:
  void OnClickActor(Ptr<ServerData_Actor_Client> pActor);
  void OnAutoSelected(std::vector<int64_t> vIds);
  void RefreshBySort() { Refresh(); }
  void Confirm(bool bSell);

  Ref<UIElement_CharList> _actorList;
  Ref<UIElement_MoneyViewer> _sellDefaultCost;
};
