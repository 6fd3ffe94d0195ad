/*
 * Looks after the application around start, frame, pause and quit. OnWake records the screen size,
 * which a routine begun in OnStart compares after each frame to refresh open popups. OnFrame hands
 * the player's id and nickname to the plugin, while pause and quit check local pushes and note the
 * last player. Missions are queued here for others to announce.
 */
#include "battle/world/GameManager.h"

#include "engine/platform/Screen.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/missions/GameTable_Mission.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "services/plugin/PluginUtility.h"
#include "startup/DefineSymbolsManager.h"
#include "startup/OptionManager.h"
#include "startup/platform/LocalPushManager.h"
#include "startup/platform/PlatformManager.h"
#include "ui/hud/tutorial/TutorialManager.h"

using namespace Qv;

DEFINE_COMPONENT(GameManager)

namespace {

/// Into a text that keeps its capacity, since this is done in every frame.
void WriteUserInfo(std::string& text) {
  // Cleared first, so a player without data or nickname leaves it empty, which OnFrame takes as
  // nothing to send.
  text.clear();
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  if (me && !me->UserNickName().empty()) text.append(me->UniqueID()).append("|").append(me->UserNickName());
}

void RefreshOpenPopups() {
  // Walks a copy, because refreshing a popup may open or close others and change the list.
  for (const Ref<UIPopup> popup : std::vector(QvUIManager::OpenedPopupList())) {
    if (popup) popup->RefreshUIPopup();
  }
}

void RememberPlayer() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  // An unknown player does not overwrite the id remembered before.
  if (me && !me->UniqueID().empty()) OptionManager::State()->lastUserUniqueID = me->UniqueID();
}

/// A pause in the middle of the first level-up would leave the tutorial waiting for steps that never come.
void FinishLevelUpTutorial() {
  if (!QvUIManager::IsOpened("UIPopup_CharacterLevelup") && !QvUIManager::IsOpened("UIPopup_Effect_CharLvUp")) return;
  const Ref<TutorialManager> tutorial = TutorialManager::Instance();
  // Acts only between two points of the tutorial: the level-up sequence is complete, the basic
  // tutorial is not.
  if (!tutorial->IsCompleteSequence(eTutorialSequence::Character_LevelUp)) return;
  if (tutorial->IsCompleteSequence(eTutorialSequence::Basic_Tutorial_End)) return;
  constexpr auto kLobby = TutorialManager::eTutorialConditionCategory::Lobby;
  TutorialManager::AddCondition(eTutorialCondition::Select_Character_LevelUp_Button_Done, kLobby);
  TutorialManager::AddCondition(eTutorialCondition::Exit_Character_Detail, kLobby);
}

}  // namespace

void GameManager::OnWake() {
  m_screenW = Screen::Width();
  m_screenH = Screen::Height();
}

void GameManager::OnStart() {
  StartRoutine(UIPopupAutoResolution());
  InitializePlugIn(DefineSymbolsManager::Current().androidLiveIdentifier + ".PluginUtility");
}

void GameManager::InitializePlugIn(std::string_view plugName) { _pluginInstance = PluginUtility::Create(plugName); }

void GameManager::OnFrame() {
  WriteUserInfo(_userInfo);
  if (_pluginInstance && !_userInfo.empty()) _pluginInstance->Call("setUserInfo", _userInfo);
}

std::string GameManager::GetUserInfo() {
  // Being static, this cannot use _userInfo and builds its own text.
  std::string text;
  WriteUserInfo(text);
  return text;
}

Routine GameManager::UIPopupAutoResolution() {
  while (true) {
    // Waits at the top, so that the continue below also passes through it; otherwise an unchanged
    // size would spin forever within one frame.
    co_await EndOfFrame();
    if (Screen::Width() == m_screenW && Screen::Height() == m_screenH) continue;
    // Stored before the refresh, so one change of size causes one refresh.
    m_screenW = Screen::Width();
    m_screenH = Screen::Height();
    RefreshOpenPopups();
  }
}

void GameManager::OnPause(bool paused) {
  // Coming back only refreshes the popups; the rest is for going into the pause.
  if (!paused) return RefreshOpenPopups();
  if (const Ref<LocalPushManager> push = LocalPushManager::Instanced()) {
    QvDebug::PrintLog(eMessageType::None, "#로그 [GameManager] OnApplicationPause");
    push->CheckLocalPush_ConditionType();
  }
  RememberPlayer();
  FinishLevelUpTutorial();
}

void GameManager::OnQuit() {
  QvDebug::PrintLog(eMessageType::None, "#로그 [GameManager] OnApplicationQuit");
  if (const Ref<LocalPushManager> push = LocalPushManager::Instanced()) push->CheckLocalPush_ConditionType();

  const Ref<PlatformManager> platform = PlatformManager::Instanced();
  // Signing out, remembering the player and saving happen only with an activated platform.
  if (!platform || !platform->ActivatedPlatform()) return;
  if (platform->GetSocialType() == eSocialType::gg) platform->SignOutAuthUser();
  // Must come before SaveData, so that the id is part of what is saved.
  RememberPlayer();
  if (const Ref<OptionManager> options = OptionManager::Instanced()) options->SaveData();
}

void GameManager::RefreshIsInTutorial() {
  // Reads the player's data directly, so call it only once that data is loaded.
  _isInTutorial = UserDataManager::MyUserData()->GetScenarioClearCount(eDifficulty::Normal, 0, eGameClearRank::F) == 0;
}

void GameManager::AddMissionNotification(const Ptr<IMissionTableData>& pMission) {
  const auto row = GameTable_Mission::Instance()->FindMissionData(pMission->GetMissionType());
  // A mission without a table row is dropped silently.
  if (!row) return;
  // The values follow the member order of MissionNotificateData. Nothing checks for duplicates, so
  // a mission added twice is queued twice.
  _notification.push_back(
      {row->TId(), pMission->GetDescription(*row), pMission->GetCategory(), pMission->BattlePassTid(), pMission});
}
