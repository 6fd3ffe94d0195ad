/*
 * Keeps the party strip of the raid room in step with its players. `Refresh` is called for one
 * player at a time: it finds or assigns a place, draws the character or the connecting mark, fills
 * free places with dummies and adds each character to `m_raidSquadState`. `m_nowPartyOrder`
 * records who holds which place, so that repeated calls do not move anyone. The gathered squad
 * feeds the deck buff and the two list screens; the party's power arrives separately through
 * `SetPartyCP` and slides to its value.
 */
#include "ui/widgets/raid/UIElement_SquadView_Raid.h"

#include "base/Format.h"
#include "base/Math.h"
#include "base/Text.h"
#include "battle/modes/raid/NetworkPlayer.h"
#include "engine/scene/Time.h"
#include "engine/ui/UI.h"
#include "game/Shortcuts.h"
#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/actors/GameTable_DeckBuffList.h"
#include "player/records/RankingRecords.h"
#include "player/records/ServerData_Actor_Client.h"
#include "ui/screens/stage/ready/UIPopup_DeckBuff.h"
#include "ui/screens/stage/ready/UIPopup_TriggerActionV2.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/character/UIList_CharCard.h"
#include "ui/widgets/slots/UIList_Slot_Skill.h"
#include "ui/widgets/squad/UIElement_SquadView.h"

using namespace Qv;
using namespace Drawing;

DEFINE_COMPONENT(UIElement_SquadView_Raid)

namespace {

constexpr Color kMemberColor = Color::White();
constexpr Color kDummyColor{150 / 255.0f, 1, 160 / 255.0f, 1};
constexpr const char* kNoMatch = "_TID_NOT_TO_MATCH___XXXXXX_____";

template <class T>
Ref<T> At(const std::vector<Ref<T>>& list, int index) {
  // The lists are filled in the scene and may be shorter than `kOtherPlaces`; a missing widget, or
  // a place of -1, gives an empty reference that the callers test.
  return index >= 0 && index < std::ssize(list) ? list[index] : Ref<T>();
}

void Show(const Ref<SceneObject>& mark, bool shown) {
  // Skips the call when nothing changes, as `Refresh` sets the same marks again and again.
  if (mark && mark->IsActiveSelf() != shown) mark->SetActive(shown);
}

/// A peer may publish any record, so a character of a kind that the game does not know counts as none.
Ptr<ServerData_Actor_Client> FirstOf(const Ptr<ServerData_PvPSquad>& squad, size_t index = 0) {
  if (!squad || squad->characters.size() <= index || !squad->characters[index]) return nullptr;
  const Ptr<ServerData_Actor>& record = squad->characters[index];
  const std::string tid(record->charTid);
  if (tid.empty() || !GameTable_Actor::Instance()->FindActorData<ActorTableData_PC>(tid, false)) return nullptr;
  return record->CreateClientData(squad.Get());
}

}  // namespace

void UIElement_SquadView_Raid::Describe(Fields& f) {
  FIELDS(f, m_mainPlayer, m_mainPlayerReady, m_mainPlayerConnecting, m_mainPlayerNickName, m_playerSilhouette,
         m_otherPlayer, m_otherPlayerReady, m_otherPlayerConnecting, m_otherPlayerNickName, m_nowPartyCPNum);
  OPTIONAL_FIELDS(f, m_triggerActionBtn, m_deckBuffBtn, m_slidingAnimTime, m_deckBuffSkill, m_deckBuffActivated);
}

void UIElement_SquadView_Raid::OnWake() {
  Show(m_mainPlayerReady, false);
  SafeSetText(m_mainPlayerNickName, "");
  for (const Ref<SceneObject>& ready : m_otherPlayerReady) Show(ready, false);
  for (const Ref<Text>& nickname : m_otherPlayerNickName) SafeSetText(nickname, "");
  UIUtils::SafeAddClickEvent(m_triggerActionBtn, {this, &UIElement_SquadView_Raid::OnClickTriggerAction});
}

void UIElement_SquadView_Raid::OnStart() {
  for (const Ref<SceneObject>& connecting : m_otherPlayerConnecting) Show(connecting, false);
}

void UIElement_SquadView_Raid::OnDisable() {
  // Routines end with their object, the slide among them.
  _sliding = false;
  m_dummySet.fill(false);
  m_prevPartyCount = 0;
  // With zero here, the next `Refresh` that brings dummies sees a changed count, frees their old
  // places and seats them anew.
  m_prevDummyCount = 0;
}

void UIElement_SquadView_Raid::ClearOtherPlayerUI() {
  for (int place = 0; place < kOtherPlaces; ++place) {
    if (const auto card = At(m_otherPlayer, place)) card->Init(nullptr, {}, false);
    Show(At(m_otherPlayerReady, place), false);
    SafeSetText(At(m_otherPlayerNickName, place), "");
    m_nowPartyOrder[place] = kEmpty;
  }
  // Comes before the zero is written: a slide still running would overwrite the line and finally
  // store its own target in `m_prevPartyCP`.
  StopSlide();
  m_prevPartyCP = 0;
  SafeSetText(m_nowPartyCPNum, "0");
  ShilhouetteInit();
}

void UIElement_SquadView_Raid::ClearOtherPlayerUI(const std::vector<NetworkPlayer>& players) {
  std::vector<int> others;
  for (const NetworkPlayer& player : players) {
    if (!player.state.isMine) others.push_back(player.state.actorNumber);
  }
  for (int place = 0; place < kOtherPlaces; ++place) {
    // The widgets are emptied even where the place itself is kept; the next `Refresh` of that
    // member draws them again in the same place.
    if (const auto card = At(m_otherPlayer, place)) card->Init(nullptr, {}, false);
    Show(At(m_otherPlayerReady, place), false);
    Show(At(m_otherPlayerConnecting, place), false);
    SafeSetText(At(m_otherPlayerNickName, place), "");
    if (players.size() < 2) {
      m_nowPartyOrder[place] = kEmpty;
      continue;
    }
    // With one other member its place survives; every other entry, dummies included, is placed again.
    const bool keep = std::ranges::all_of(others, [&](int number) { return number == m_nowPartyOrder[place]; });
    // With order {3, 0} and member 3 as the only other, the first place stays and the dummy's is
    // freed. With members 2 and 3 no entry can equal both, so both places are freed.
    if (!keep) m_nowPartyOrder[place] = kEmpty;
  }
}

void UIElement_SquadView_Raid::ClearMainPlayerUI() {
  // The main card keeps its last character; the mark stays until `Refresh` brings a usable one for
  // the local player.
  Show(m_mainPlayerConnecting, true);
  SafeSetText(m_mainPlayerNickName, "");
  Show(m_mainPlayerReady, false);
}

int UIElement_SquadView_Raid::GetOtherPlayerOrder(const NetworkPlayer* player) const {
  // No player means a search for the first dummy.
  const int wanted = player ? player->state.actorNumber : kDummy;
  for (int place = 0; place < kOtherPlaces; ++place) {
    if (m_nowPartyOrder[place] == wanted) return place;
  }
  return -1;
}

// Without a player it looks for a place for a dummy, which may only take an empty one. A member
// may also push a dummy out: with order {5, 0}, member 7 gets place 1, while a dummy gets -1.
int UIElement_SquadView_Raid::GetEmptyPartyOrder(const NetworkPlayer* player) const {
  if (!player) {
    for (int place = 0; place < kOtherPlaces; ++place) {
      if (m_nowPartyOrder[place] == kEmpty) return place;
    }
    return -1;
  }
  if (player->state.isMine) return -1;
  for (int place = 0; place < kOtherPlaces; ++place) {
    const int entry = m_nowPartyOrder[place];
    if (entry == player->state.actorNumber) return -1;
    if (entry == kEmpty || entry == kDummy) return place;
  }
  return -1;
}

// Frees the entries only; cards and names stay on screen until the place is drawn or cleared
// again.
void UIElement_SquadView_Raid::ClearDummyOrder() {
  for (int& entry : m_nowPartyOrder) {
    if (entry == kDummy) entry = kEmpty;
  }
}

// Takes the first free place without looking for duplicates, so `ResetRaidSquad` has to come
// before the same players are refreshed again. Once the squad is full, further characters are
// dropped.
void UIElement_SquadView_Raid::RefreshRaidSquadState(Ptr<ServerData_Actor_Client> character) {
  if (!character) return;
  for (Ptr<ServerData_Actor_Client>& place : m_raidSquadState.actors) {
    if (place) continue;
    place = std::move(character);
    return;
  }
}

void UIElement_SquadView_Raid::ShowPlace(int place, const std::string& nickname, Ptr<ServerData_Actor_Client> character,
                                         bool ready, bool isDummy) {
  Show(At(m_otherPlayerConnecting, place), false);
  Show(At(m_playerSilhouette, place), false);
  if (const auto text = At(m_otherPlayerNickName, place)) {
    // Members and dummies share the text, so the colour is set each time; otherwise a member would
    // inherit the dummy's.
    text->SetColor(isDummy ? kDummyColor : kMemberColor);
    text->SetText(nickname);
  }
  if (const auto card = At(m_otherPlayer, place)) card->Init(std::move(character), {}, true);
  Show(At(m_otherPlayerReady, place), ready);
}

void UIElement_SquadView_Raid::Refresh(const NetworkPlayer& player, int playerCount) {
  const NetworkPlayerData* data = player.data.Get();
  // Null while the player has published no data or no usable first character; such a player is
  // shown as connecting.
  const Ptr<ServerData_Actor_Client> character = data ? FirstOf(data->squad) : nullptr;
  if (character) {
    if (player.state.isMine) {
      Show(m_mainPlayerConnecting, false);
      SafeSetText(m_mainPlayerNickName, data->nickname);
      m_mainPlayer->Init(character, {}, true);
      Show(m_mainPlayerReady, player.state.isReady);
    } else {
      // A seated member keeps its place; only a new one is given the first that is empty or held
      // by a dummy.
      int place = GetOtherPlayerOrder(&player);
      if (place < 0) {
        place = GetEmptyPartyOrder(&player);
        if (place >= 0) m_nowPartyOrder[place] = player.state.actorNumber;
      }
      if (place >= 0) ShowPlace(place, data->nickname, character, player.state.isReady, false);
    }
    RefreshRaidSquadState(character);
  } else if (!player.state.isMine) {
    const int place = GetEmptyPartyOrder(&player);
    if (place >= 0) {
      Show(At(m_otherPlayerConnecting, place), true);
      // Reserves the place under the member's number, so the character appears there once its data
      // arrives.
      m_nowPartyOrder[place] = player.state.actorNumber;
    }
  }

  const Ptr<ServerData_PvPSquad> dummies = data ? data->dummySquad : nullptr;
  const int dummyCount = dummies ? static_cast<int>(dummies->characters.size()) : 0;
  if (dummyCount > 0) {
    // Alone with two or more dummies, nobody else needs a place, so the dummies start from the
    // first.
    if (playerCount <= 1 && dummyCount >= 2) m_nowPartyOrder.fill(kEmpty);
    if (dummyCount != m_prevDummyCount) ClearDummyOrder();
    if (playerCount <= 2) {
      // Alone, one dummy fills one place and two fill both. With a second player in the room, two
      // dummies shrink to 2 - 1 = 1, as that player takes the other place.
      const int placed = dummyCount < 2 ? dummyCount : dummyCount - (playerCount - 1);
      for (int i = 0; i < placed; ++i) {
        int place = i;
        // A single dummy goes wherever there is room. If there is none and the count is unchanged,
        // it is drawn again where it already sits.
        if (placed == 1) {
          place = GetEmptyPartyOrder(nullptr);
          if (place < 0 && dummyCount == m_prevDummyCount) place = GetOtherPlayerOrder(nullptr);
        }
        const Ptr<ServerData_Actor_Client> dummy = FirstOf(dummies, i);
        // A dummy never takes the place of a member.
        if (!dummy || place < 0 || place >= kOtherPlaces || m_nowPartyOrder[place] > 0) continue;
        m_nowPartyOrder[place] = kDummy;
        // Remembered so that `RefreshTexts` can build the name again in another language.
        _dummyNumbers[place] = i + 1;
        ShowPlace(place, DummyName(i + 1), dummy, true, true);
        m_prevDummyCount = dummyCount;
        RefreshRaidSquadState(dummy);
      }
    }
  }
  // Runs after the cards are filled, because it judges a place by whether its card holds an actor.
  ShilhouetteInit();
  RefreshDeckBuff();
}

void UIElement_SquadView_Raid::ShilhouetteInit() {
  for (int place = 0; place < kOtherPlaces; ++place) {
    const auto card = At(m_otherPlayer, place);
    // Only ever turns silhouettes on; `ShowPlace` turns them off.
    if (!card || !card->UserActor()) Show(At(m_playerSilhouette, place), true);
  }
}

bool UIElement_SquadView_Raid::CheckRealPlayerFull() const {
  // Only actor numbers lie above zero: {4, 7} is full, {4, 0} is not, as a dummy holds the second
  // place.
  return std::ranges::count_if(m_nowPartyOrder, [](int entry) { return entry > 0; }) == kOtherPlaces;
}

void UIElement_SquadView_Raid::RefreshDeckBuff() {
  if (!m_deckBuffSkill) return;
  // Hands over a copy, so characters gathered later do not alter the squad that was checked.
  const auto squad = New<UserSquadState>(m_raidSquadState);
  const auto deckBuffs = GameTable_DeckBuffList::Instance();
  SafeActive(m_deckBuffSkill, true);
  m_deckBuffSkill->Init(deckBuffs->CheckConditionOnlySquad(squad),
                        {this, [this](Ref<UIList_Slot_Skill>) { OnClickDeckBuff(); }});
  // The slot above is chosen by the squad alone; this mark also depends on the raid rules, so the
  // slot can show a skill without it.
  SafeActive(m_deckBuffActivated, deckBuffs->CheckCondition(eGameRuleType::Raid, squad) != nullptr);
}

// Gives one entry for each squad place, with `kNoMatch` for a missing character, so positions
// still agree with the squad.
std::vector<std::string> UIElement_SquadView_Raid::PartyTids() const {
  std::vector<std::string> tids;
  for (const Ptr<ServerData_Actor_Client>& actor : m_raidSquadState.actors)
    tids.push_back(actor && !actor->charTid.empty() ? std::string(actor->charTid) : kNoMatch);
  return tids;
}

void UIElement_SquadView_Raid::OnClickTriggerAction() {
  if (const auto list = Utils::OpenScreen<UIPopup_TriggerActionV2>())
    list->SetData(UIElement_SquadView::GetAcquiredCharTids(), PartyTids());
}

void UIElement_SquadView_Raid::OnClickDeckBuff() {
  if (const auto list = Utils::OpenScreen<UIPopup_DeckBuff>())
    list->SetData(UIElement_SquadView::GetAcquiredCharTids(), PartyTids(), false);
}

std::string UIElement_SquadView_Raid::DummyName(int number) {
  return Format("{0} {1}", Strings::Trim(Localised("Raid_Dummy_Nickname")), number);
}

void UIElement_SquadView_Raid::RefreshTexts() {
  ShowPower(m_prevPartyCP);
  for (int place = 0; place < kOtherPlaces; ++place) {
    // A dummy's number stays behind when its place changes hands, so the order decides whether it
    // still counts.
    if (m_nowPartyOrder[place] == kDummy && _dummyNumbers[place] > 0)
      SafeSetText(At(m_otherPlayerNickName, place), DummyName(_dummyNumbers[place]));
  }
}

void UIElement_SquadView_Raid::ShowPower(float value) {
  SafeSetText(m_nowPartyCPNum, Format("{0} : {1:N0}", Localised("Ready_Team_Overall"), Math::ToInt(value)));
}

void UIElement_SquadView_Raid::SetPartyCP(int myPartyCP) {
  const float target = static_cast<float>(myPartyCP);
  // Compares with where the line is heading, not with what it shows, so repeating a target does
  // not restart the slide.
  if (target == (_sliding ? _slideTarget : m_prevPartyCP)) return;
  // One slide at a time: a second would write the line beside the first, and the later to end would win.
  _slideStart = _sliding ? _slideCurrent : m_prevPartyCP;
  _slideCurrent = _slideStart;
  _slideTarget = target;
  // The running routine reads the new start and target on its next step. A slide from 1000 to 1500
  // that stands at 1300 when 1200 arrives turns back from 1300.
  if (_sliding) return;
  _sliding = true;
  _slide = StartRoutine(SlidePower());
}

void UIElement_SquadView_Raid::StopSlide() {
  _slide.Stop();
  // A stopped routine never reaches its own reset; left on, the flag would make `SetPartyCP` wait
  // for a slide that no longer runs.
  _sliding = false;
}

Routine UIElement_SquadView_Raid::SlidePower() {
  while (_slideCurrent != _slideTarget) {
    co_await EndOfFrame();
    // The step is a share of the whole distance, so each slide takes the same time: at 1.5 about
    // two thirds of a second. From 1000 to 2000, a frame of 0.1 seconds adds 150; a falling value
    // gives a negative step.
    const float step = m_slidingAnimTime * Time::Delta() * (_slideTarget - _slideStart);
    // The clamp lands exactly on the target, which the loop's comparison of floats needs in order
    // to end.
    _slideCurrent = _slideTarget > _slideStart ? std::min(_slideCurrent + step, _slideTarget)
                                               : std::max(_slideCurrent + step, _slideTarget);
    ShowPower(_slideCurrent);
  }
  // Stored only on arrival; until then `m_prevPartyCP` holds the last settled value.
  m_prevPartyCP = _slideTarget;
  _sliding = false;
}
