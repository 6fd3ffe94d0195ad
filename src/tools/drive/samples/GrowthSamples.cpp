#include "battle/world/GameManager.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "tools/drive/samples/ScreenSample.h"
#include "ui/screens/character/UIPopup_CharacterAwake.h"

namespace {

using Qv::QvUIManager;

/// The collection's eighth character, of which the veteran keeps spares at its grade.
constexpr size_t kWithSpares = 7;
constexpr int kPicks = 2;

/// The picker as a transcendence that took two copies would open it.
void OpenSparePicker() {
  const auto& characters = UserDataManager::MyUserData()->CharacterList();
  QvUIManager::OpenPopup<UIPopup_CharacterAwakeSelect>()->Init(characters.at(kWithSpares), kPicks, true, true, {}, {});
}

/// The picker as an awakening that took two characters of the grade would open it.
void OpenGradePicker() {
  const auto& characters = UserDataManager::MyUserData()->CharacterList();
  QvUIManager::OpenPopup<UIPopup_CharacterAwakeSelect>()->Init(characters.at(kWithSpares), kPicks, true, false, {}, {});
}

/// A squad member's detail screen as a time attack's squad screen opens it.
void OpenTimeAttackInfo() {
  GameManager::OnShowCommonInfo_TimeAttack(UserDataManager::MyUserData()->CharacterList().at(0), "TimeAttack_Week1_1");
}

const ScreenSampleTable kSamples{
    {"AwakeSelectSpares", OpenSparePicker},
    {"AwakeSelectGrade", OpenGradePicker},
    {"TimeAttackCharacterInfo", OpenTimeAttackInfo},
};

}  // namespace
