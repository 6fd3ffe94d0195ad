/*
 * Founds a clan through the form inherited from UIPopup_ClanSetting. Init empties the form and
 * stores the opener's callback; a tap then checks the price, next the base class's rules for the
 * texts, and sends the request. Once the server agrees, the callback runs, the lobby opens on the
 * new clan and the popup closes itself.
 */
#include "ui/screens/social/UIPopup_ClanRegistration.h"

#include "engine/scene/Time.h"
#include "engine/ui/UI.h"
#include "game/Shortcuts.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/calls/ClanCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/screens/social/UIPopup_ClanLobby.h"
#include "ui/widgets/Drawing.h"

using namespace Drawing;
using namespace Qv;

DEFINE_COMPONENT(UIPopup_ClanRegistration)

void UIPopup_ClanRegistration::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, m_registerClanBtn);
  OPTIONAL_FIELDS(f, m_needGold);
}

void UIPopup_ClanRegistration::OnAwake() {
  Base::OnAwake();
  if (m_registerClanBtn) m_registerClanBtn->onClick.Add(this, &UIPopup_ClanRegistration::OnClick_Registration);
  SafeSetText(m_needGold, Amount(GameTable_EnvVars::GetVarInt(eGameEnvVar::CLAN_REGISTRATION_NEEDMONEY)));
}

void UIPopup_ClanRegistration::Init(Callback<> pSuccessCallback) {
  m_clanName->SetText("");
  m_clanNotice->SetText("");
  m_clanNameDesc->SetText("");
  m_clanNoticeDesc->SetText("");
  m_manualAccept->SetOn(true);
  // Nobody can be waiting on a clan that is yet to be founded; false keeps the inherited check for
  // unanswered requests from refusing.
  m_isExistedRequestList = false;
  m_successCallback = std::move(pSuccessCallback);
}

bool UIPopup_ClanRegistration::CheckConditionForUpdateClan() {
  const int64_t price = GameTable_EnvVars::GetVarInt(eGameEnvVar::CLAN_REGISTRATION_NEEDMONEY);
  // A balance equal to the price is enough: at a price of 500, 500 passes and 499 is refused.
  if (UserDataManager::MyUserData()->GetMoney(eCostType::DEFAULT) < price) return Tell("UI_NotEnoughMoney"), false;
  return Base::CheckConditionForUpdateClan();
}

void UIPopup_ClanRegistration::OnClick_Registration() {
  if (m_waitResponse) return;
  // Raised before the check, so a refusal has to lower it again or the button would stay dead.
  m_waitResponse = true;
  if (!CheckConditionForUpdateClan()) {
    m_waitResponse = false;
    return;
  }
  UserDataManager::MyUserData()->RequestClanResgitration(m_clanNameDesc->GetText(), m_clanNoticeDesc->GetText(),
                                                         m_isAutoAccept,
                                                         {this, &UIPopup_ClanRegistration::OnResponse_RegisterClan});
}

void UIPopup_ClanRegistration::OnResponse_RegisterClan(Ptr<ServerResponse_RegisterClan> reply) {
  m_waitResponse = false;
  if (!reply || !reply->IsSuccess()) return;
  m_successCallback();
  if (const auto lobby = Qv::Utils::OpenScreen<UIPopup_ClanLobby>()) {
    // The lobby may already have been drawn for another clan, so the flag is cleared before Init.
    lobby->m_isInitDone = false;
    lobby->Init(reply->clanId, false);
  }
  ClosePopup();
}
