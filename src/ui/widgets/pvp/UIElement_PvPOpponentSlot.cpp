#include "ui/widgets/pvp/UIElement_PvPOpponentSlot.h"

#include "base/Format.h"
#include "engine/ui/UI.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ActorRecords.h"
#include "player/records/ClientRecords.h"
#include "player/records/RankingRecords.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/pvp/PvPHistoryDetail.h"
#include "ui/widgets/slots/UIList_Slot_Actor.h"

using namespace Drawing;

DEFINE_COMPONENT(UIElement_PvPOpponentSlot)

void UIElement_PvPOpponentSlot::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _button, _nickname, _standing);
  OPTIONAL_FIELDS(f, _stakes, _focus, _attackPower, _actorSlot);
}

void UIElement_PvPOpponentSlot::OnWake() { _button->onClick.Add(this, &UIElement_PvPOpponentSlot::OnClick); }

void UIElement_PvPOpponentSlot::Set(Ptr<ServerData_PvPUserState> pUserState,
                                    Callback<Ref<UIElement_PvPOpponentSlot>> pOnClick) {
  _arenaOpponent = pUserState;
  _leagueOpponent = nullptr;
  _userState = pUserState;
  const int rank = pUserState ? pUserState->rank : -1;
  std::string standing = rank < 1 ? Localised("PVP_Text_No_Ranking") : Localised("UI_Rank", rank);
  // A place above the player's own says how many places a win would climb.
  const Ptr<ServerData_ContentArena_Client>& arena = UserDataManager::MyUserData()->Challange_Arena();
  const int myRank = arena ? arena->currentRank : -1;
  if (rank >= 1 && rank < myRank) standing += Format("  (+{0})", myRank - rank);
  Show(std::move(pOnClick), standing, "");
}

void UIElement_PvPOpponentSlot::Set(Ptr<ServerData_AIPvPUserState> pUserState,
                                    Callback<Ref<UIElement_PvPOpponentSlot>> pOnClick) {
  _arenaOpponent = nullptr;
  _leagueOpponent = pUserState;
  _userState = pUserState;
  if (!pUserState) return Show(std::move(pOnClick), "", "");
  Show(std::move(pOnClick), Localised("AIPVP_Text_League_Point_ELO", pUserState->score),
       Localised("AIPVP_Text_Opponent_Stakes", pUserState->winScore, pUserState->looseScore));
}

void UIElement_PvPOpponentSlot::SetRematch(Ptr<ServerData_PvPUserState> pUserState,
                                           const PvPHistoryDetail& historyDetail,
                                           Callback<Ref<UIElement_PvPOpponentSlot>> pOnClick) {
  _arenaOpponent = pUserState;
  _leagueOpponent = nullptr;
  _userState = pUserState;
  const int rank = historyDetail.m_pvpHistoryData ? historyDetail.m_pvpHistoryData->targetNowRank : -1;
  Show(std::move(pOnClick), rank < 1 ? Localised("PVP_Text_No_Ranking") : Localised("UI_Rank", rank), "");
  SafeSetText(_nickname, historyDetail.m_opponentNickname);
  OnClick();
}

void UIElement_PvPOpponentSlot::Show(Callback<Ref<UIElement_PvPOpponentSlot>> pOnClick, const std::string& standing,
                                     const std::string& stakes) {
  _onClick = std::move(pOnClick);
  SafeSetText(_nickname, _userState ? std::string(_userState->nickname) : std::string());
  SafeSetText(_standing, standing);
  ShowText(_stakes, stakes, !stakes.empty());
  ShowSquad();
}

void UIElement_PvPOpponentSlot::ShowSquad() {
  const Ptr<ServerData_PvPSquad> squad = _userState ? _userState->squard : nullptr;
  int power = 0;
  for (size_t k = 0; k < _actorSlot.size(); ++k) {
    if (!_actorSlot[k]) continue;
    const Ptr<ServerData_Actor> actor = squad && k < squad->characters.size() ? squad->characters[k] : nullptr;
    const bool shown = actor && !std::string(actor->charTid).empty();
    _actorSlot[k]->Init(shown ? actor : nullptr);
    if (shown) power += actor->GetAttackPower(squad.Get());
  }
  ShowText(_attackPower, Format("{0} {1}", Localised("UI_Overall"), Amount(power)), power > 0);
}

void UIElement_PvPOpponentSlot::SetFocused(bool bFocused) { SafeActive(_focus, bFocused); }

void UIElement_PvPOpponentSlot::OnClick() {
  if (_onClick) _onClick(this);
}
