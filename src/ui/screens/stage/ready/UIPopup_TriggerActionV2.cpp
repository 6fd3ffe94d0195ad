/*
 * Fills two popups that list combination skills from the game tables, each drawing its rows
 * through an object pool set up in OnAwake. In UIPopup_TriggerActionV2, SetData and a tab being
 * switched on both end in Initialize, which asks GetSelectedGroupTid for the group and redraws
 * tabs, description and rows from the two stored id lists. UIPopup_TriggerAction has no tabs: its
 * SetData stores one id list and rebuilds a slot for each character that passes its filter.
 * OnAwake must run before either SetData, since the pool is used at once.
 */
#include "ui/screens/stage/ready/UIPopup_TriggerActionV2.h"

#include "base/Format.h"
#include "engine/ui/UI.h"
#include "framework/core/debug/QvDebug.h"
#include "game/definitions/actors/ActorTableData.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "game/definitions/actors/GameTable_TriggerActionList.h"
#include "ui/hud/tutorial/TutorialManager.h"
#include "ui/widgets/Drawing.h"
#include "ui/widgets/rewards/UIList_EntitySlot.h"
#include "ui/widgets/squad/TriggerActionRows.h"

using namespace Qv;
using namespace Drawing;

DEFINE_COMPONENT(UIPopup_TriggerActionV2)
DEFINE_COMPONENT(UIPopup_TriggerAction)

void UIPopup_TriggerActionV2::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _dayToggles, _description, _contentRoot, _contentInstance);
  OPTIONAL_FIELDS(f, _img_toggle_tap_selectable, _img_toggle_tap_unselectable);
}

void UIPopup_TriggerActionV2::OnAwake() {
  Base::OnAwake();
  for (const Ref<Toggle> tab : _dayToggles) tab->onValueChanged.Add(this, &UIPopup_TriggerActionV2::OnToggleChanged);
  _objectPool.Init(_contentInstance, _contentRoot);
}

void UIPopup_TriggerActionV2::OnOpen() {
  Base::OnOpen();
  // The condition is added on each opening until Team_TriggerAction is complete, but not before
  // Main2 is.
  if (!TutorialManager::IsCompleteSequence(eTutorialSequence::Team_TriggerAction) &&
      TutorialManager::IsCompleteSequence(eTutorialSequence::Main2)) {
    TutorialManager::AddCondition(eTutorialCondition::Select_TriggerAction_Button,
                                  TutorialManager::eTutorialConditionCategory::All);
  }
}

void UIPopup_TriggerActionV2::SetData(Tids vAcquired, Tids vEquiped) {
  _acquiredCharTids = std::move(vAcquired);
  _equipedCharTids = std::move(vEquiped);
  Initialize();
}

// Moving between tabs can report one toggle going off and another coming on; acting on the second
// alone redraws once.
void UIPopup_TriggerActionV2::OnToggleChanged(bool bOn) {
  if (bOn) Initialize();
}

// Tabs and groups are matched by position: with the second toggle on, index 1 picks the second
// key. If several are on, the first wins.
std::string UIPopup_TriggerActionV2::GetSelectedGroupTid() const {
  const auto& groups = GameTable_TriggerActionList::Instance()->TableDatas().Keys();
  int index = -1;
  for (int tab = 0; tab < std::ssize(_dayToggles); ++tab) {
    if (_dayToggles[tab] && _dayToggles[tab]->IsOn()) {
      index = tab;
      break;
    }
  }
  // Covers no tab being on (-1) as well as more tabs than groups: with two groups and the third
  // tab on, index 2 falls back to 0.
  if (index < 0 || index >= std::ssize(groups)) {
    QvDebug::PrintLog(eMessageType::Error, Format("wrong index={0}", index));
    index = 0;
  }
  // Index 0 is still out of range when the table has no groups; the caller then gets an empty id.
  if (index >= std::ssize(groups)) {
    QvDebug::PrintLog(eMessageType::Error, Format("wrong index2={0}", index));
    return {};
  }
  return groups.at(index);
}

void UIPopup_TriggerActionV2::Initialize() {
  const auto& table = GameTable_TriggerActionList::Instance()->TableDatas();
  selectedGroupTid = GetSelectedGroupTid();
  // A null group is allowed from here on: it gives a blank description and no rows.
  const Ptr<TriggerActionGroupData> group = table[selectedGroupTid];
  SafeSetText(_description, group ? Localised(group->groupDesc) : "");

  size_t tab = 0;
  for (const std::string& tid : table.Keys()) {
    if (tab >= _dayToggles.size()) break;
    const Ref<Toggle> toggle = _dayToggles[tab];
    const Ref<Image> picture = toggle ? toggle->GetComponent<Image>() : nullptr;
    const Ref<Text> label = toggle ? toggle->GetComponentInChildren<Text>() : nullptr;
    if (!picture || !label) continue;
    const bool selected = tid == selectedGroupTid;
    // A change event here would lead through OnToggleChanged back into Initialize, hence the
    // silent setter.
    toggle->SetOnSilently(selected);
    if (const Ptr<Sprite>& look = selected ? _img_toggle_tap_selectable : _img_toggle_tap_unselectable) {
      picture->SetSprite(look);
    }
    label->SetColor(Color::White());
    ++tab;
  }

  const int rows = group ? static_cast<int>(group->triggerSkills.size()) : 0;
  // Resized before any Item call, so that items 0 to rows - 1 are there to fill.
  _objectPool.ChangeObjectCount(rows);
  for (int index = 0; index < rows; ++index) {
    _objectPool.Item(index)->SetData(group, index, _acquiredCharTids, _equipedCharTids);
  }
}

void UIPopup_TriggerAction::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _contentRoot, _contentInstance);
}

void UIPopup_TriggerAction::OnAwake() {
  Base::OnAwake();
  _objectPool.Init(_contentInstance, _contentRoot);
}

void UIPopup_TriggerAction::SetData(std::vector<std::string> vCharTids) {
  _charTids = std::move(vCharTids);
  Initialize();
}

void UIPopup_TriggerAction::Initialize() {
  // The two vectors grow together, so one index finds a character and its description.
  std::vector<Ptr<ActorTableData_PC>> shown;
  std::vector<std::string> descriptions;
  for (const auto& character : GameTable_Actor::Instance()->TableData_PC().Values()) {
    const auto listed = character ? GameTable_PCActorList::Instance()->FindDataByActorTid(character->TId()) : nullptr;
    if (!listed || listed->exclusiveOnlyExpProvide || !listed->enableSuggestOnPVP) continue;
    shown.push_back(character);
    descriptions.push_back(listed->triggerActionLocale);
  }
  _objectPool.ChangeObjectCount(static_cast<int>(shown.size()));
  for (size_t index = 0; index < shown.size(); ++index) {
    const Ref<UIList_EntitySlot> slot = _objectPool.Item(static_cast<int>(index));
    slot->SetDescOverride(descriptions[index]);
    slot->SetData(shown[index]);
    // Every listed character gets a slot; _charTids only decides which slots are focused. An id
    // that occurs twice in it makes no difference.
    const bool inList = std::ranges::count(_charTids, shown[index]->TId()) > 0;
    SafeActive(slot->Focus_Root(), true);
    slot->SetOnFocus(inList);
  }
}
