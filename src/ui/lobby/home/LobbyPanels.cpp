/*
 * Fills two panels of the lobby: the names of the arena's leaders and the marks on the side menu.
 * The leaderboard asks the server when it is enabled or its button is pressed, and a delay limits
 * both ways. The side menu asks nothing: it works out its marks from data already held, at a fixed
 * interval and on a change of language. Neither shows anything new without a user.
 */
#include "ui/lobby/home/LobbyPanels.h"

#include "engine/scene/Time.h"
#include "engine/ui/UI.h"
#include "framework/core/debug/QvDebug.h"
#include "net/NetworkManager.h"
#include "player/FullUserData.h"
#include "player/UserDataFriendAndRequest.h"
#include "player/UserDataManager.h"
#include "startup/OptionManager.h"
#include "ui/widgets/Drawing.h"

DEFINE_COMPONENT(GameUI_Lobby_ArenaLeaderboard)
DEFINE_COMPONENT(GameUI_Lobby_SideMenu)

using namespace Drawing;

void GameUI_Lobby_ArenaLeaderboard::Describe(Fields& f) {
  FIELDS(f, m_refreshBtn, m_userNameTop);
  OPTIONAL_FIELDS(f, m_refreshImg);
}

void GameUI_Lobby_ArenaLeaderboard::OnStart() {
  m_refreshBtn->onClick.Add(this, &GameUI_Lobby_ArenaLeaderboard::Refresh);
  // The names keep the template's placeholder until the server has named the leaders.
  m_canRefresh = true;
  // Counts as a click, so that the next update of the board passes the time test.
  m_clickRefreshBtn = true;
}

void GameUI_Lobby_ArenaLeaderboard::OnEnable() {
  // If the button is still locked, its wait starts over from here.
  m_refreshFillTime = 0;
  UpdateArenaRankBoard();
}

void GameUI_Lobby_ArenaLeaderboard::Refresh() {
  if (!m_canRefresh) return;
  SafeSetImageFill(m_refreshImg, 0);
  m_refreshFillTime = 0;
  m_canRefresh = false;
  // Must be set before the update, which would otherwise drop the request when the last answer is
  // recent.
  m_clickRefreshBtn = true;
  UpdateArenaRankBoard();
}

void GameUI_Lobby_ArenaLeaderboard::OnFrame() {
  if (m_canRefresh) return;
  m_refreshFillTime += Time::Delta();
  // The fill runs from 0 to 1 as the wait passes, so a quarter of the delay fills a quarter of the
  // image. At the full delay the button works again and this method goes idle.
  SafeSetImageFill(m_refreshImg, m_refreshFillTime / REFRESH_DELAY);
  m_canRefresh = m_refreshFillTime >= REFRESH_DELAY;
}

void GameUI_Lobby_ArenaLeaderboard::UpdateArenaRankBoard() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const double sinceLast = (NetworkManager::GetCurrentTime() - _lastUpdatedTimeUserPvP).TotalSeconds();
  Qv::QvDebug::PrintLog(Qv::eMessageType::None, Format("#로그 [GameUI_Lobby] pTimeInterval : {0}", sinceLast));
  if (!me || !(sinceLast > REFRESH_DELAY || m_clickRefreshBtn)) return;
  // Time and flag are set when the answer arrives, not when the request is sent. A failed answer
  // sets them too, so enabling the panel again soon after does not ask again.
  me->Request_PvPTopPlayer({this, [this](eServerResult::e result) {
                              _lastUpdatedTimeUserPvP = NetworkManager::GetCurrentTime();
                              m_clickRefreshBtn = false;
                              if (result == eServerResult::OK_Success) ShowNames();
                            }});
}

void GameUI_Lobby_ArenaLeaderboard::ShowNames() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  if (!me) return;
  const auto& leaders = me->Challange_Arena()->leaderBoard;
  // With fewer leaders than labels, the remaining labels keep their text.
  for (size_t i = 0; i < std::min(leaders.size(), m_userNameTop.size()); ++i) {
    m_userNameTop[i]->SetText(std::string(leaders[i]->name));
  }
}

namespace {

bool CheckSubscribe(const FullUserData& me) {
  const Ptr<ServerData_Purchase> subscriptions = me.MonthlySubscribeRewardedDay();
  return subscriptions &&
         std::ranges::any_of(subscriptions->list, [](const auto& entry) { return entry && entry->day > 0; });
}

bool CheckFriend(const FullUserData& me) {
  return me.UserDataFriendAndRequest() && !me.UserDataFriendAndRequest()->FriendRequestDic().empty();
}

// A free summon outranks all other marks. Without any history of free summons, a single summon in
// the table is enough for it; with no summon there at all, the unseen products decide.
std::optional<eStoreMarkType::e> CheckStore(const FullUserData& me) {
  const Ref<GameTable_Store> store = GameTable_Store::Instance();
  const Ptr<ServerData_PurchaseGacha> taken = me.TodayFreeGachaHistory();
  for (const Ptr<StoreTableData_Product>& summon : store->FindGachaData().Values()) {
    if (!taken || taken->list.IsNull() || taken->IsFreeNow(*summon)) return eStoreMarkType::Free;
  }
  return GameUI_Lobby_SideMenu::MarkOfUnseen(store->FindNotifyData(),
                                             OptionManager::State()->storeNotifyData.StoreNotifyList);
}

}  // namespace

// The first unseen event product settles it. Otherwise each unseen product replaces the mark
// before it, so the last one wins: unseen marks A and then B give B. With `seen` empty, only event
// or new products give a mark, and both give `Event`.
std::optional<eStoreMarkType::e> GameUI_Lobby_SideMenu::MarkOfUnseen(const ProductList& products,
                                                                     const std::vector<std::string>& seen) {
  std::optional<eStoreMarkType::e> mark;
  for (const Ptr<StoreTableData_Product>& product : products) {
    // Free products are left out here because `CheckStore` looks for free summons by itself.
    if (product->mark == eStoreMarkType::Free || std::ranges::count(seen, product->TId()) > 0) continue;
    // To a player who has seen nothing yet, every novelty is an event and the rest is no news.
    if (product->mark == eStoreMarkType::Event || (seen.empty() && product->mark == eStoreMarkType::New))
      return eStoreMarkType::Event;
    if (!seen.empty()) mark = product->mark;
  }
  return mark;
}

void GameUI_Lobby_SideMenu::Describe(Fields& f) {
  OPTIONAL_FIELDS(f, _subscribe, _friend, _store, _storeDesc, _storeFree);
}

void GameUI_Lobby_SideMenu::OnEnable() {
  // The store's mark is a word of the language shown.
  Qv::QvLocaleTable::onLanguageChanged.AddUnique(this, &GameUI_Lobby_SideMenu::NotifyInit);
}

void GameUI_Lobby_SideMenu::OnDisable() { Qv::QvLocaleTable::onLanguageChanged.RemoveAll(this); }

// Steps add up until the interval is reached, and the step after that refreshes the marks: with an
// interval of 1 and steps of 0.25, four steps count and the fifth refreshes.
void GameUI_Lobby_SideMenu::OnFixedStep() {
  if (_time < _notifyInitTime) {
    _time += Time::FixedDelta();
    return;
  }
  _time = 0;
  NotifyInit();
}

void GameUI_Lobby_SideMenu::NotifyInit() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  if (!me) return;
  SafeActive(_subscribe, CheckSubscribe(*me));
  SafeActive(_friend, CheckFriend(*me));
  const std::optional<eStoreMarkType::e> mark = CheckStore(*me);
  // Without a `_storeFree` object, a free summon falls back to the general mark, whose text then
  // names it.
  const bool freeSummon = mark == eStoreMarkType::Free && _storeFree;
  SafeActive(_storeFree, freeSummon);
  SafeActive(_store, mark.has_value() && !freeSummon);
  if (mark) SafeSetText(_storeDesc, Localised(Format("Store_Mark_{0}", Enums::Name(*mark))));
}
