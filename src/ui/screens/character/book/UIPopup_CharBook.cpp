/*
 * Fills the character book from the table of player characters: on opening, each row that passes
 * the book's filter gets a pooled slot, and the counter shows how many of them are collected.
 * Whether a character is collected is read from the player's missions, not from the characters
 * owned, through a mission id built from the character's tid. A tapped slot leads to the info page
 * with a character made on the spot, so one that is not owned can be shown too. That page uses the
 * static helpers here as well when it steps to a neighbour.
 */
#include "ui/screens/character/book/UIPopup_CharBook.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/ui/UI.h"
#include "framework/core/util/ObjectUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/GameTable_EnvVars.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/actors/GameTable_PCActorList.h"
#include "game/definitions/growth/GameTable_ActorSkillUpgrade.h"
#include "net/NetworkManager.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/MissionRecords.h"
#include "player/records/ServerData_Actor_Client.h"
#include "ui/screens/character/book/UIPopup_CharbookInfo.h"
#include "ui/widgets/rewards/UIList_EntitySlot.h"

DEFINE_COMPONENT(UIPopup_CharBook)

namespace {

/// The skill slots that have upgrade steps: the active skills and the passive one.
constexpr int kUpgradableSkills = 4;

/// The id of the mission that the server completes once the player owns the character.
std::string CollectionMissionId(const std::string& szCharTid) {
  // The number is the third part of the tid: "a_b_17" gives "17", which is then put into the
  // format from the game variables. A tid of fewer than three parts gives an empty number instead
  // of a read past the end.
  const std::vector<std::string> parts = Strings::Split(szCharTid, '_');
  const std::string number = parts.size() > 2 ? parts[2] : std::string();
  return Format(GameTable_EnvVars::GetVarString(eGameEnvVar::GAME_MISSION_COUNT_KEY), number);
}

}  // namespace

bool UIPopup_CharBook::IsBookCharacter(const ActorTableData_PC& pActor) {
  // A character without a row in the list is left out, just like one that its row rules out.
  const Ptr<PCActorListData> row = GameTable_PCActorList::Instance()->FindDataByActorTid(pActor.TId());
  return row && !row->exclusiveOnlyExpProvide && row->enableSuggestOnPVP;
}

bool UIPopup_CharBook::IsCollected(const std::string& szCharTid) {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  if (!me) return false;
  const std::string id = CollectionMissionId(szCharTid);
  for (const auto& mission : me->GetMissionAndQuest_Total()) {
    // Being in the player's list is enough; neither the progress of the mission nor its reward is
    // looked at.
    if (mission && mission->aid == id) return true;
  }
  return false;
}

Ptr<ServerData_Actor_Client> UIPopup_CharBook::GetServerDataActorClient(const std::string& szCharTid) {
  const int level = GameTable_EnvVars::GetVarInt(eGameEnvVar::GAME_DOCUMENT_EXPERIENCE_CHAR_LEVEL);
  const Ptr<ServerData_Actor> made = NetworkManager::CreateNewActor(szCharTid, static_cast<uint8_t>(level), -1);
  if (!made) return nullptr;
  // Both bounds matter: a character may have fewer skill states than the four that can be
  // upgraded.
  for (int index = 0; index < kUpgradableSkills && index < std::ssize(made->skillState); ++index) {
    const auto& skill = made->skillState[index];
    const auto group = GameTable_ActorSkillUpgrade::Instance()->FindUpgradeGroup(eSkillIndexType::e(index));
    // The highest grade equals the number of steps in the growth table, so a group of 10 steps
    // gives grade 10. A skill without a group keeps the grade it was made with.
    if (skill && group) skill->grade = static_cast<uint8_t>(group->growTableList.size());
  }
  return made->CreateClientData(UserDataManager::MyUserData().Get());
}

void UIPopup_CharBook::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, _text_Count, _contentRoot, _contentInstance);
}

void UIPopup_CharBook::OnAwake() { _objectPool.Init(_contentInstance, _contentRoot); }

void UIPopup_CharBook::OnOpen() {
  int collected = 0, listed = 0;
  for (const Ptr<ActorTableData_PC>& actor : GameTable_Actor::Instance()->TableData_PC().Values()) {
    if (!actor || !IsBookCharacter(*actor)) continue;
    // How many characters pass the filter is not known beforehand, so the pool grows by one for
    // each: with 4 listed, the count becomes 5 and then slot 4 is taken.
    _objectPool.ChangeObjectCount(listed + 1);
    const Ref<UIList_EntitySlot> slot = _objectPool.Item(listed++);
    slot->SetData(Ptr<ActorTableData>(actor));
    slot->onClicked = {this, &UIPopup_CharBook::OnClickSlot};
    const bool isCollected = IsCollected(actor->TId());
    if (isCollected) ++collected;
    if (isCollected) continue;
    // The mark of a character still to be found.
    Qv::Utils::SafeActive(slot->Focus_Root(), true);
    slot->SetFocus(true);
  }
  // Drops the slots left over from an earlier opening that listed more, and sets the count to 0
  // when nothing passed the filter.
  _objectPool.ChangeObjectCount(listed);
  _text_Count->SetText(Format("{0}  /  {1}", collected, listed));
}

void UIPopup_CharBook::OnTextSetting() {
  for (int index = 0; index < _objectPool.ActivatedCount(); ++index) {
    const Ref<UIList_EntitySlot> slot = _objectPool.Item(index);
    if (slot->ActorTableData()) slot->SetName(slot->ActorTableData()->nameLocale);
  }
}

void UIPopup_CharBook::OnClickSlot(Ref<UIList_EntitySlot> pSlot) {
  if (!pSlot || !pSlot->ActorTableData()) return;
  const Ptr<ServerData_Actor_Client> character = GetServerDataActorClient(pSlot->ActorTableData()->TId());
  if (!character) return;
  if (const auto page = Qv::QvUIManager::OpenPopup<UIPopup_CharbookInfo>()) page->Init(character, false);
}
