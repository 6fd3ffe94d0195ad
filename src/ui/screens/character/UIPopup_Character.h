#pragma once

#include "base/Event.h"
#include "framework/presentation/popup/UIPopup.h"

class UIElement_CharList;
struct ServerData_Actor_Client;

/// The collection: every character the player owns, and those still to be won, with the ways to sell and to take
/// characters apart. A tap on a card opens its detail screen.
class UIPopup_Character : public Qv::UIPopup {
  COMPONENT(UIPopup_Character, Qv::UIPopup)

  /// Anyone may raise it to make every open collection reload its list.
  static inline Event<bool> onRefreshCallback;

  void Describe(Fields& f) override;
  void OnDestroy() override;

 protected:
  void OnAwake() override;
  void OnOpen() override;
  void OnClose() override;

 private:
  void OnClickCard(Ptr<ServerData_Actor_Client> pActor);
  void OnClickDecomp();
  void OnClickSell();
  void OnClickDecompDisabled();
  void RefreshList(bool bReload);

  Ref<UIElement_CharList> _charList;
  Ref<Button> _btn_Decomp, _btn_Sell, _btn_Decomp_Disabled;
  Ref<ScrollView> _scrollRect;
};
