/*
 * Edits a clan's name, notice and sign-up type, and is the base of the popup that founds one. Init
 * puts the present values into the input fields, the toggles keep m_isAutoAccept up to date, and
 * the texts to send are read back from the labels m_clanNameDesc and m_clanNoticeDesc. Apply
 * checks them, sends one request at a time and runs the opener's callback on success.
 */
#include "ui/screens/social/UIPopup_ClanSetting.h"

#include <algorithm>

#include "base/Text.h"
#include "engine/scene/Time.h"
#include "engine/ui/UI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "net/calls/ClanCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/lobby/dialogs/UIPopup_BarNotice.h"
#include "ui/widgets/Drawing.h"

using namespace Drawing;
using namespace Qv;

DEFINE_COMPONENT(UIPopup_ClanSetting)

namespace {

bool Fits(const std::string& text, eGameEnvVar::e shortest, eGameEnvVar::e longest) {
  // Counts UTF-16 units, not bytes or visible characters: a Hangul syllable is 1, most emoji are
  // 2. Both limits are inclusive.
  const int length = Strings::Utf16Length(text);
  return length >= GameTable_EnvVars::GetVarInt(shortest) && length <= GameTable_EnvVars::GetVarInt(longest);
}

}  // namespace

void UIPopup_ClanSetting::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, m_manualAccept, m_autoAccept, m_clanName, m_clanNotice, m_clanNameDesc, m_clanNoticeDesc);
  OPTIONAL_FIELDS(f, m_applyBtn);
}

void UIPopup_ClanSetting::OnAwake() {
  // Each toggle reacts only to being switched on, so it does not matter in which order the pair
  // reports a change.
  m_manualAccept->onValueChanged.Add(this, [this](bool on) {
    if (on) m_isAutoAccept = false;
  });
  m_autoAccept->onValueChanged.Add(this, [this](bool on) {
    if (on) m_isAutoAccept = true;
  });
  // Missing where a derived popup brings a button of its own.
  if (m_applyBtn) m_applyBtn->onClick.Add(this, &UIPopup_ClanSetting::OnClick_Apply);
}

void UIPopup_ClanSetting::Refresh() {
  // Through the fields, which would otherwise redraw their labels only when their own texts change.
  m_clanName->SetText("");
  m_clanNotice->SetText("");
  m_clanNameDesc->SetText("");
  m_clanNoticeDesc->SetText("");
  m_manualAccept->SetOn(true);
}

void UIPopup_ClanSetting::Init(int64_t nClanId, const std::string& szClanName, const std::string& szDesc,
                               bool bIsAutoAccept, bool bisExistedRequestList, Callback<> pCallback) {
  // An answer still owed to an earlier opening must not block this one.
  m_waitResponse = false;
  m_successCallback = std::move(pCallback);
  m_clandID = nClanId;
  m_clanName->SetText(szClanName);
  m_clanNotice->SetText(szDesc);
  // Keeps the type the clan has now, since m_isAutoAccept follows the toggles; the check for
  // waiting requests needs the old one.
  m_prevIsAutoAccept = bIsAutoAccept;
  m_isExistedRequestList = bisExistedRequestList;
  (bIsAutoAccept ? m_autoAccept : m_manualAccept)->SetOn(true);
}

void UIPopup_ClanSetting::Tell(const std::string& key) {
  QvUIManager::OpenPopup<UIPopup_BarNotice>()->AutoCloseSet(Localised(key));
}

bool UIPopup_ClanSetting::CheckConditionForUpdateClan() {
  const std::string& name = m_clanNameDesc->GetText();
  const std::string& notice = m_clanNoticeDesc->GetText();
  // Finds ASCII blanks and control characters. As unsigned values the bytes of other UTF-8 letters
  // are 128 or more; signed, they could be negative and pass for blanks.
  const bool hasSpace = std::ranges::any_of(name, [](unsigned char c) { return c <= ' '; });
  // The comma runs Tell first and then makes the result false, so a refusal shows one notice and
  // ends the check.
  if (name.empty() || hasSpace) return Tell("Friend_Text_Error_Word"), false;
  if (!Fits(name, eGameEnvVar::CLAN_NAME_MIN_LENGTH, eGameEnvVar::CLAN_NAME_MAX_LENGTH))
    return Tell("GameErr_Clan_Name_Length"), false;
  if (!Fits(notice, eGameEnvVar::CLAN_NOTICE_MIN_LENGTH, eGameEnvVar::CLAN_NOTICE_MAX_LENGTH))
    return Tell("GameErr_Clan_Notice_Length"), false;
  // Those waiting on a clan that needs approval are answered first, whatever the new sign-up type.
  if (m_isExistedRequestList && !m_prevIsAutoAccept) return Tell("GameErr_Clan_SignUp_List_Exist"), false;
  return true;
}

void UIPopup_ClanSetting::OnClick_Apply() {
  if (m_waitResponse || !CheckConditionForUpdateClan()) return;
  m_waitResponse = true;
  UserDataManager::MyUserData()->RequestClanSettingUpdate(m_clandID, m_clanNameDesc->GetText(),
                                                          m_clanNoticeDesc->GetText(), m_isAutoAccept,
                                                          {this, &UIPopup_ClanSetting::OnResponse_ClanUpdate});
}

void UIPopup_ClanSetting::OnResponse_ClanUpdate(Ptr<ServerResponse_UpdateClan> reply) {
  // Lowered before the result is looked at, so that a refused change can be sent again.
  m_waitResponse = false;
  if (!reply || !reply->IsSuccess()) return;
  Tell("Clan_Info_Change_Complete_Post");
  m_successCallback();
}
