#pragma once

#include <vector>

#include "framework/core/util/LocalObjectPool.h"
#include "framework/presentation/popup/UIPopup.h"

class UIList_ClanInfo;
struct ServerData_Clan;
struct ServerResponse_GetClanList;

/// Where a player without a clan lands: the clans the server offers, a search by name, a refresh that then rests for a
/// while, and the way to found a clan.
class UIPopup_ClanSearch : public Qv::UIPopup {
  COMPONENT(UIPopup_ClanSearch, Qv::UIPopup)

  static constexpr float REFRESH_COOLTIME = 10;

  void Init();
  void SetRefreshButton(bool bCanRefresh);
  void OnClick_SearchClan();
  void OnClick_ClanRefresh();
  void OnClick_ClanFoundation();
  bool CanRefresh() const { return m_canRefresh; }

  void Describe(Fields& f) override;
  void OnFrame() override;

 protected:
  void OnAwake() override;

 private:
  void OnResponse_GetClanList(Ptr<ServerResponse_GetClanList> reply);
  void OnResponse_SearchClan(Ptr<ServerResponse_GetClanList> reply);
  void Take(const Ptr<ServerResponse_GetClanList>& reply, bool bIsAfterSearch);
  void Refresh(bool bIsAfterSearch);

  Ref<Button> m_clanSearchBtn, m_clanRefreshBtn, m_clanFoundationBtn;
  Ref<InputField> inputFieldClanSearch;
  Ref<Text> m_clanSearchDesc, m_leftRefreshTime, m_errorDesc;
  Ref<SceneObject> m_noRefresh, m_error;
  Ref<UIList_ClanInfo> m_clanInfo;
  Ref<RectTransform> m_contentRoot;

  Qv::LocalObjectPool<UIList_ClanInfo> m_clanInfoPool;
  std::vector<Ptr<ServerData_Clan>> m_clanList;
  float m_time = 0;
  bool m_canRefresh = true;
};
