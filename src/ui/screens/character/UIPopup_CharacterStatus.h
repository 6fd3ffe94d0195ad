#pragma once

#include <vector>

#include "framework/presentation/popup/UIPopup.h"

class IUserDataConstruct;
class UIElement_CharStatus;
class UIHelper_ScrollViewTobBottomAlpha;
struct ServerData_Actor_Client;

/// Every stat of one character, and what its gear and the field guide add.
class UIPopup_CharacterStatus : public Qv::UIPopup {
  COMPONENT(UIPopup_CharacterStatus, Qv::UIPopup)

  /// Without an owner the field guide adds nothing.
  void Set(Ptr<ServerData_Actor_Client> pActor, Ref<IUserDataConstruct> owner);

  void Describe(Fields& f) override;

 private:
  std::vector<Ref<UIElement_CharStatus>> _status;
  Ref<RectTransform> _categories;
  Ref<UIHelper_ScrollViewTobBottomAlpha> _scrollAlpha;
};

/// What the chains between the elements do; it only explains.
class UIPopup_CharacterElementChainInfo : public Qv::UIPopup {
  COMPONENT(UIPopup_CharacterElementChainInfo, Qv::UIPopup)

  void Describe(Fields& f) override;

 protected:
  void OnAwake() override;

 private:
  Ref<Button> _button_confirm;
};
