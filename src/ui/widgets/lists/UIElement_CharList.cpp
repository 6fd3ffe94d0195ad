/*
 * Gathers the player's characters, drops those the show state rejects and sorts the rest for the
 * scrolling grid. The base's Refresh clears the records and then calls OnRefresh, which fills
 * `_sortedList`. While the list is enabled, a change of the character list triggers that refresh,
 * and so does a change of the saved sort order if the list follows the saved settings.
 */
#include "ui/widgets/lists/UIElement_CharList.h"

#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "startup/OptionManager.h"

using namespace ShowFilters;
using Qv::QvUIManager;

namespace {

// Holds while at most one other popup is open besides the character popup; with a third, the next
// refresh leaves out the characters not owned.
bool IsCollectionInFront() {
  return QvUIManager::IsOpened("UIPopup_Character") && QvUIManager::OpenedPopupCount() <= 2;
}

}  // namespace

void UIElement_CharList::CharListShowState::SyncShowState() {
  const SortStateActor& saved = OptionManager::State()->sortActor;
  CopyFlags(showElement, saved.showByType);
  CopyFlags(showGrades, saved.showByGrades);
  CopyFlags(showTrans, saved.showByTrans);
}

// `me` is used without a check, so user data must exist; OnRefresh returns early when it does not.
bool UIElement_CharList::CharListShowState::Shows(const Ptr<ServerData_Actor>& actor) const {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  const std::string tid = actor->charTid;
  const auto row = GameTable_PCActorList::Instance()->FindDataByActorTid(tid);
  if (!row || !Passes(showElement, row->GetElementType(actor->uniqueID))) return false;
  if (!Passes(showGrades, actor->grade) || !Passes(showTrans, actor->trans)) return false;
  if (!tidConstraints.empty() && tidConstraints != tid) return false;
  if (like == eListShow::Ignore && actor->GetLike()) return false;
  if (headChar == eListShow::Ignore && actor->Equals(me->HeadCharacter())) return false;
  if (inSquad == eListShow::Ignore && me->IsInSquad(actor->uniqueID)) return false;
  // The part before the first underscore decides: "EXP_01" gives "EXP" and stays. A tid without an
  // underscore is compared whole.
  if (pcChar == eListShow::Ignore && tid.substr(0, tid.find('_')) != "EXP") return false;
  if (excludeOnlyExp == eListShow::Ignore && row->exclusiveOnlyExpProvide) return false;
  return !Lists(ignoreActors, actor);
}

DEFINE_COMPONENT(UIElement_CharList)

void UIElement_CharList::OnEnable() {
  FullUserData::onActorListUpdated.Add(this, &UIElement_CharList::Refresh);
  if (_syncToSortFilterState) OptionState::onActorSortChanged.Add(this, &UIElement_CharList::Refresh);
  // Does not wait for Init, as the base's OnEnable would.
  Refresh();
}

void UIElement_CharList::OnDisable() {
  FullUserData::onActorListUpdated.RemoveAll(this);
  OptionState::onActorSortChanged.RemoveAll(this);
}

void UIElement_CharList::OnRefresh() {
  // Overwrites the element, grade and trans flags at each refresh, so a host's own values for them
  // last only in a list that does not follow the saved settings.
  if (_syncToSortFilterState) _showState.SyncShowState();
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  if (!me) return;
  _sortedList = me->CharacterList();
  if (IsCollectionInFront()) {
    // Added before the filtering, so that the same show state applies to characters not owned.
    std::ranges::copy(GameTable_Actor::Instance()->GetNotOwnedCharList(me->CharacterList()),
                      std::back_inserter(_sortedList));
  }
  std::erase_if(_sortedList, [&](const auto& actor) { return !_showState.Shows(actor); });

  // The override wins over the saved order; with neither, the records stay in the order they were
  // gathered.
  if (_sortOverrideFunc) {
    StableSort(_sortedList, _sortOverrideFunc);
  } else if (_syncToSortFilterState) {
    OptionManager::State()->SortItemByOption(_sortedList);
  }
}
