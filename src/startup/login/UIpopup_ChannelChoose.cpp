/*
 * Fetches the channels, lists them as rows and turns the player's choice into saved options and a
 * login. `Run` requests the list, waits for it and opens the popup. A clicked row calls back into
 * `OnClcik_Channel`, which moves the focus and enables the select button. `OnClick_ChannelSelect`
 * then stores the channel, saves the options and answers true, whereupon the callback from `Run`
 * requests the user's base info.
 */
#include "startup/login/UIpopup_ChannelChoose.h"

#include "engine/ui/UI.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/locale/QvLocaleTable.h"
#include "framework/core/shell/QvFramework.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "net/calls/AccountCalls.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "startup/OptionManager.h"
#include "startup/StartupDialogs.h"

DEFINE_COMPONENT(UIList_Channel)
DEFINE_COMPONENT(UIpopup_ChannelChoose)

std::optional<std::string> LocalChannelName(const ServerData_ChannelList& channel) {
  // Null entries are skipped and the first match wins. Without a text in the current language the
  // result is empty, and each caller decides what to show instead.
  for (const Ptr<ServerData_ChannelInfo>& name : channel.name) {
    if (name && name->lan == Enums::Name(Qv::QvLocaleTable::CurrentLanguage())) return name->text;
  }
  return std::nullopt;
}

void UIList_Channel::Describe(Fields& f) {
  FIELDS(f, m_channelName, m_nickname, m_focus);
  METHODS(f, OnClick_Channel);
}

void UIList_Channel::Init(Ptr<ServerData_ChannelList> pChannel, Callback<Ref<UIList_Channel>> pCallBack) {
  SetFocus(false);
  m_channel = std::move(pChannel);
  m_callBack = std::move(pCallBack);
  if (const std::optional<std::string> name = LocalChannelName(*m_channel)) m_channelName->SetText(*name);
  // A channel without a profile blanks the nickname, which a reused row could otherwise still show
  // from another channel.
  m_nickname->SetText(m_channel->profile ? std::string_view(m_channel->profile->nickname) : "");
}

void UIList_Channel::SetFocus(bool focused) { Qv::Utils::SafeActive(m_focus, focused); }

void UIpopup_ChannelChoose::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, m_contentRoot, m_channel, m_channelSelectBtn);
  METHODS(f, OnClick_ChannelSelect);
}

void UIpopup_ChannelChoose::OnAwake() { m_channelPool.Init(m_channel, m_contentRoot, false); }

void UIpopup_ChannelChoose::Init(const std::vector<Ptr<ServerData_ChannelList>>& pChannelList,
                                 Callback<bool> pCallback) {
  // Start-up waits for a first choice, so there must be no way round it.
  const bool mayLeave = OptionManager::Instanced() && !OptionManager::State()->currentChannelID.empty();
  Qv::Utils::SafeActive(CloseButton(), mayLeave);
  // The hardware button is a way out just like the close button, so both follow the same flag.
  SetCloseByHardwareButton(mayLeave);
  m_callback = std::move(pCallback);
  m_currentSeletedChannel = nullptr;
  // The button works only while a row is selected, so it is disabled together with clearing the
  // selection.
  m_channelSelectBtn->SetInteractable(false);

  // Sized before the loop, because row i takes entry i of the list: three channels give rows 0 to
  // 2.
  m_channelPool.ChangeObjectCount(static_cast<int>(pChannelList.size()));
  for (int i = 0; i < m_channelPool.ActivatedCount(); ++i) {
    m_channelPool.Item(i)->Init(pChannelList[i], {this, &UIpopup_ChannelChoose::OnClcik_Channel});
  }
}

void UIpopup_ChannelChoose::OnClcik_Channel(Ref<UIList_Channel> row) {
  m_currentSeletedChannel = row;
  // Goes over the whole pool, so that the row which had the focus loses it.
  for (const Ref<UIList_Channel> other : m_channelPool.ObjectPoolList()) other->SetFocus(other == row);
  m_channelSelectBtn->SetInteractable(true);
}

void UIpopup_ChannelChoose::OnClick_ChannelSelect() {
  if (!m_currentSeletedChannel) return;
  if (!OptionManager::Instanced()) {
    Startup::PrintError("#로그 [UIPopup_ChannelChoose] Optionmanager instance is Null!");
    return m_callback(false);
  }
  // Taking the row empties the selection, so a second click stops at the check above. The row
  // itself still holds the channel, which keeps the reference valid.
  const ServerData_ChannelList& channel = *std::exchange(m_currentSeletedChannel, nullptr)->Channel();
  // The stored ID has to be compared before it is overwritten below. Going from "1" to "2" drops
  // the user data; choosing "1" again, or choosing for the first time, keeps it.
  OptionState& options = *OptionManager::State();
  // Another channel holds another character.
  if (!options.currentChannelID.empty() && options.currentChannelID != channel.id)
    UserDataManager::Instance()->ResetMyUserData();
  options.currentSquardIndex = 0;
  options.currentChannelID = channel.id;
  // Without a name in the current language the previous server name stays.
  options.currentServerName = LocalChannelName(channel).value_or(options.currentServerName);
  // Saved before the callback, which goes on to log in on this channel.
  OptionManager::Instance()->SaveData();

  Qv::QvDebug::PrintLog(Qv::eMessageType::Good, "#로그 [UIPopup_ChannelChoose] Selected Channel ID = " + channel.id);
  m_callback(true);
  ClosePopup();
}

Routine UIpopup_ChannelChoose::Run(bool acceptsPendingDeletion, Callback<> onLoggedIn) {
  // The reply's lambda holds its own reference, so the list does not depend on the routine still
  // running when the reply comes.
  const auto channels = New<std::vector<Ptr<ServerData_ChannelList>>>();
  UserDataManager::MyUserData()->RequestGetChannel([channels](Ptr<ServerResponse_GetChannel> reply) {
    if (reply && reply->Code() == eServerResult::OK_Success) *channels = reply->channelList;
    // A missing reply, an error code and an empty list all end here. The loop below then keeps
    // waiting, so the popup does not open without a channel to choose.
    if (channels->empty()) Startup::Tell("GameErr_ServerNotFound", Startup::RestartFromLogo);
  });
  while (channels->empty()) co_await EndOfFrame();
  // The list may come in the frame in which the player quits, when nobody is left to choose.
  if (Qv::QvFramework::GameClosed()) co_return;

  // Captures by copy, since the routine has already ended when the login answers.
  // `OK_UnregRequest` passes only if `acceptsPendingDeletion` is true; otherwise it restarts from
  // the logo like an error.
  const auto onLogin = [=](eServerResult::e result) {
    const bool accepted =
        result == eServerResult::OK_Success || (acceptsPendingDeletion && result == eServerResult::OK_UnregRequest);
    accepted ? onLoggedIn() : Startup::RestartFromLogo();
  };
  Qv::QvUIManager::OpenPopup<UIpopup_ChannelChoose>()->Init(*channels, [onLogin](bool chosen) {
    chosen ? UserDataManager::MyUserData()->RequestUserBaseInfo(true, onLogin) : Startup::RestartFromLogo();
  });
}
