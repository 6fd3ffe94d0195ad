#pragma once

#include <vector>

#include "framework/presentation/popup/UIPopup.h"
#include "game/definitions/enums/EconomyEnums.h"

class UIElement_RuneCreate;
struct ServerResponse_RandomBox;

/// Crafts new random runes of one kind, at one of four tiers, one batch at a time. It stays open for more.
class UIPopup_RuneCreate : public Qv::UIPopup {
  COMPONENT(UIPopup_RuneCreate, Qv::UIPopup)

  void Init(bool bCreateCharRune, Callback<> pOnRefresh);

  void Describe(Fields& f) override;

 protected:
  void OnOpen() override;
  void OnClose() override;

 private:
  void OnCreateRune(eRuneCreateType::e eType, bool bLarge);
  void OnResult(Ptr<ServerResponse_RandomBox> pReply);

  std::vector<Ref<UIElement_RuneCreate>> _runeCreates;
  bool _createCharRune = true;
  Callback<> _onRefresh;
  bool m_isRequestProc = false;
};
