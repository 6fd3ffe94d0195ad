/*
 * Fills one opponent card from an arena record, a league record or a past fight, and passes the
 * card itself to a callback when it is clicked. Both Set overloads go through Shows first, which
 * hides and clears the card on null, and then store the record under its own type and as the
 * shared _curUserState. Show and ShowSquad read that shared pointer, so it has to be stored before
 * they run.
 */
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
  FIELDS(f, _button, _userName, _pointSubject);
  OPTIONAL_FIELDS(f, _root, _points, _focused, _attackPower, _actorSlot);
}

void UIElement_PvPOpponentSlot::OnWake() { _button->onClick.Add(this, &UIElement_PvPOpponentSlot::OnClick); }

bool UIElement_PvPOpponentSlot::Shows(const Ptr<ServerData_PvPTeamState>& pUserState) {
  SafeActive(_root, pUserState != nullptr);
  if (pUserState) return true;
  _curUserState = nullptr;
  _arenaOpponent = nullptr;
  _leagueOpponent = nullptr;
  // With the callback dropped, a click that still arrives finds nothing to call in OnClick.
  _onClick = {};
  return false;
}

void UIElement_PvPOpponentSlot::Set(Ptr<ServerData_PvPUserState> pUserState,
                                    Callback<Ref<UIElement_PvPOpponentSlot>> pOnClick) {
  if (!Shows(pUserState)) return;
  _arenaOpponent = pUserState;
  _leagueOpponent = nullptr;
  _curUserState = pUserState;
  const int rank = pUserState->rank;
  std::string standing = rank < 1 ? Localised("PVP_Text_No_Ranking") : Localised("UI_Rank", rank);
  // A place above the player's own says how many places a win would climb.
  const Ptr<ServerData_ContentArena_Client>& arena = UserDataManager::MyUserData()->Challange_Arena();
  // Without an arena record this is -1, and as a listed rank is at least 1, the comparison below
  // then fails and no climb is added. With rank 12 and myRank 20 the text ends in (+8).
  const int myRank = arena ? arena->currentRank : -1;
  if (rank >= 1 && rank < myRank) standing += Format("  (+{0})", myRank - rank);
  Show(std::move(pOnClick), standing, "");
}

void UIElement_PvPOpponentSlot::Set(Ptr<ServerData_AIPvPUserState> pUserState,
                                    Callback<Ref<UIElement_PvPOpponentSlot>> pOnClick) {
  if (!Shows(pUserState)) return;
  _arenaOpponent = nullptr;
  _leagueOpponent = pUserState;
  _curUserState = pUserState;
  Show(std::move(pOnClick), Localised("AIPVP_Text_League_Point_ELO", pUserState->score),
       Localised("AIPVP_Text_Opponent_Stakes", pUserState->winScore, pUserState->looseScore));
}

// Does not pass through Shows, so a null user state is accepted: Show then writes an empty name
// and ShowSquad hands null to the actor slots. The rank comes from the history entry, not from the
// user state.
void UIElement_PvPOpponentSlot::SetRematch(Ptr<ServerData_PvPUserState> pUserState,
                                           const PvPHistoryDetail& historyDetail,
                                           Callback<Ref<UIElement_PvPOpponentSlot>> pOnClick) {
  _arenaOpponent = pUserState;
  _leagueOpponent = nullptr;
  _curUserState = pUserState;
  const int rank = historyDetail.m_pvpHistoryData ? historyDetail.m_pvpHistoryData->targetNowRank : -1;
  Show(std::move(pOnClick), rank < 1 ? Localised("PVP_Text_No_Ranking") : Localised("UI_Rank", rank), "");
  // Has to follow Show, which writes the nickname of the user state into the same text.
  SafeSetText(_userName, historyDetail.m_opponentNickname);
  // Comes last, so that the callback finds the opponent stored and the card filled.
  OnClick();
}

void UIElement_PvPOpponentSlot::Show(Callback<Ref<UIElement_PvPOpponentSlot>> pOnClick, const std::string& standing,
                                     const std::string& stakes) {
  _onClick = std::move(pOnClick);
  SafeSetText(_userName, _curUserState ? std::string(_curUserState->nickname) : std::string());
  SafeSetText(_pointSubject, standing);
  ShowText(_points, stakes, !stakes.empty());
  ShowSquad();
}

void UIElement_PvPOpponentSlot::ShowSquad() {
  const Ptr<ServerData_PvPSquad> squad = _curUserState ? _curUserState->squard : nullptr;
  int power = 0;
  for (size_t k = 0; k < _actorSlot.size(); ++k) {
    if (!_actorSlot[k]) continue;
    // The index is checked against the squad because there may be more slots than characters; a
    // place with an empty charTid counts as vacant too.
    const Ptr<ServerData_Actor> actor = squad && k < squad->characters.size() ? squad->characters[k] : nullptr;
    const bool shown = actor && !std::string(actor->charTid).empty();
    _actorSlot[k]->Init(shown ? actor : nullptr);
    // Adds up the characters that have a slot here: with three slots and four characters, the
    // fourth adds nothing.
    if (shown) power += actor->GetAttackPower(squad.Get());
  }
  ShowText(_attackPower, Format("{0} {1}", Localised("UI_Overall"), Amount(power)), power > 0);
}

void UIElement_PvPOpponentSlot::SetFocused(bool bFocused) { SafeActive(_focused, bFocused); }

void UIElement_PvPOpponentSlot::OnClick() {
  if (_onClick) _onClick(this);
}
