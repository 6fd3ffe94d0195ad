#include "framework/presentation/popup/QvUIManager.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "tools/drive/samples/ScreenSample.h"
#include "ui/screens/character/UIPopup_ChangeEquipment.h"
#include "ui/screens/character/UIPopup_CharacterRune.h"
#include "ui/screens/character/UIPopup_CharacterRuneSet.h"
#include "ui/screens/character/UIPopup_EquipRuneSet.h"

namespace {

using Qv::QvUIManager;

Ptr<FullUserData> Me() { return UserDataManager::MyUserData(); }

/// The squad's leader, who wears a piece in every slot.
Ptr<ServerData_Actor_Client> Leader() { return Me()->CharacterList().at(0); }

/// A character out of the squad with a socketed weapon and two symbols.
Ptr<ServerData_Actor_Client> Bearer() {
  for (const auto& character : Me()->CharacterList()) {
    if (character->rune.at(0) != kNoID) return character;
  }
  return nullptr;
}

/// A character out of the squad, who wears nothing.
Ptr<ServerData_Actor_Client> Bare() { return Me()->CharacterList().at(4); }

void OpenChange(const Ptr<ServerData_Actor_Client>& character) {
  QvUIManager::OpenPopup<UIPopup_ChangeEquipment>()->Init(character, eActorEquipSlot::WEAPON, nullptr);
}

const ScreenSampleTable kSamples{
    {"CharacterRune", [] { QvUIManager::OpenPopup<UIPopup_CharacterRune>()->Init(Bearer()); }},
    {"CharacterRuneSet", [] { QvUIManager::OpenPopup<UIPopup_CharacterRuneSet>()->Init(Bearer(), 2, nullptr); }},
    {"EquipRuneSet",
     [] {
       QvUIManager::OpenPopup<UIPopup_EquipRuneSet>()->Set(Bearer()->GetEquipItem(eActorEquipSlot::WEAPON), 0, nullptr);
     }},
    {"ChangeEquipment", [] { OpenChange(Leader()); }},
    {"ChangeEquipmentBearer", [] { OpenChange(Bearer()); }},
    {"ChangeEquipmentEmpty", [] { OpenChange(Bare()); }},
};

}  // namespace
