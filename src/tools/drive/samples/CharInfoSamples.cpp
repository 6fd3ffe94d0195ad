#include "framework/presentation/popup/QvUIManager.h"
#include "game/definitions/actors/GameTable_Actor.h"
#include "game/definitions/skills/SkillTableData.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "player/records/ServerData_Actor_Client.h"
#include "tools/drive/samples/ScreenSample.h"
#include "ui/screens/character/UIPopup_DNA.h"
#include "ui/screens/character/UIPopup_SkillLevelup.h"

namespace {

using Qv::QvUIManager;

/// The first of the player's copies of that character.
Ptr<ServerData_Actor_Client> Owned(std::string_view tid) {
  for (const auto& character : UserDataManager::MyUserData()->CharacterList()) {
    if (character->charTid == tid) return character;
  }
  return nullptr;
}

Ptr<SkillTableData> FirstActiveSkill(const ServerData_Actor& character) {
  const auto definition = GameTable_Actor::Instance()->FindActorData(eActorType::PC, character.charTid);
  for (const Ptr<SkillTableData>& skill : definition->skillList) {
    if (skill && skill->skillType == eSkillType::ACTIVE) return skill;
  }
  return nullptr;
}

void OpenGenes(std::string_view tid) { QvUIManager::OpenPopup<UIPopup_DNA>()->Init(Owned(tid)); }

void OpenSkill(std::string_view tid) {
  const auto character = Owned(tid);
  QvUIManager::OpenPopup<UIPopup_SkillLevelup>()->Init(character, FirstActiveSkill(*character));
}

const ScreenSampleTable kSamples{
    {"Genes", [] { OpenGenes("PC_002_Seora"); }},
    {"GenesFirstEmpty", [] { OpenGenes("PC_005_Corvin"); }},
    {"SkillLevelUp", [] { OpenSkill("PC_002_Seora"); }},
    {"SkillAtTop", [] { OpenSkill("PC_008_Aurel"); }},
    {"SkillAwaitsAwakening", [] { OpenSkill("PC_007_Haneul"); }},
};

}  // namespace
