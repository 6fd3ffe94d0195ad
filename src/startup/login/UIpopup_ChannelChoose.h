#pragma once

#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"
#include "net/eServerResult.h"
#include "player/records/ServiceRecords.h"

/// One channel, with the player's name on it.
class UIList_Channel : public Component {
  COMPONENT(UIList_Channel, Component)

  void Init(Ptr<ServerData_ChannelList> pChannel, Callback<Ref<UIList_Channel>> pCallBack);
  void SetFocus(bool focused);
  const Ptr<ServerData_ChannelList>& Channel() const { return m_channel; }

  void Describe(Fields& f) override;

 private:
  void OnClick_Channel() { m_callBack(this); }

  Ref<Text> m_channelName;
  Ref<Text> m_nickname;
  Ref<SceneObject> m_focus;
  Ptr<ServerData_ChannelList> m_channel;
  Callback<Ref<UIList_Channel>> m_callBack;
};

/// Lets the player pick a channel of the game server, and saves the choice. Closing it reports nothing.
class UIpopup_ChannelChoose : public Qv::UIPopup {
  COMPONENT(UIpopup_ChannelChoose, Qv::UIPopup)

  void Init(const std::vector<Ptr<ServerData_ChannelList>>& pChannelList, Callback<bool> pCallback);

  /// The whole choice: fetches the list, opens the popup, and logs in on the chosen channel. It ends once the popup is
  /// open. Every failure leads back to the logo.
  static Routine Run(bool acceptsPendingDeletion, Callback<> onLoggedIn);

  void Describe(Fields& f) override;

 private:
  void OnAwake() override;
  void OnClcik_Channel(Ref<UIList_Channel> row);
  void OnClick_ChannelSelect();

  Ref<SceneObject> m_contentRoot;
  Ref<UIList_Channel> m_channel;
  Ref<Button> m_channelSelectBtn;
  Qv::LocalObjectPool<UIList_Channel> m_channelPool;
  Ref<UIList_Channel> m_currentSeletedChannel;
  Callback<bool> m_callback;
};

/// A channel's name in the current language.
std::optional<std::string> LocalChannelName(const ServerData_ChannelList& channel);
