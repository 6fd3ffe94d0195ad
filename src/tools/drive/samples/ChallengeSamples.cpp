/*
 * Opens the character selection for two challenge modes, each on the first stage of its mode's
 * list. The clan screen also receives a callback that leads on into the battle, while the hunt
 * screen is only there to be looked at and picked from.
 */
#include "battle/world/GameManager.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "game/content/stages/GameTable_Stage.h"
#include "game/content/stages/SubStageTableData.h"
#include "tools/drive/samples/ScreenSample.h"
#include "ui/screens/stage/challenge/UIPopup_CharacterSelect_ClanBattle.h"
#include "ui/screens/stage/challenge/UIPopup_CharacterSelect_Hunt.h"

namespace {

using Qv::QvUIManager;

/// As the clan lobby opens it, for its first stage, with a score already made this season.
void OpenClanBattleReady() {
  constexpr int64_t kScore = 12'345;
  const Ptr<SubStageTableData> stage = GameTable_Stage::Instance()->ClanBattleModeStages().at(0);
  const auto screen = QvUIManager::OpenPopup<UIPopup_CharacterSelect_ClanBattle>();
  // The callback runs after this function has returned, so it holds its own copy of the tid and a
  // Ref that it can test before use.
  const Ref<UIPopup_CharacterSelect_ClanBattle> ready = screen;
  const std::string tid = stage->tid;
  screen->SetStageData(stage, eGameRuleType::ClanBattle,
                       [ready, tid](bool start, std::vector<std::string>, Ptr<UserData>) {
                         // useTicket is read when the player confirms, so the choice that stands
                         // on the screen at that moment counts.
                         if (start && ready)
                           GameManager::Instance()->GameModeChange_ClanBattle(tid, ready->useTicket, nullptr);
                       },
                       {});
  screen->SetStageInfo(kScore);
}

/// The pick of one character for the hunt's first floor.
void OpenHuntPick() {
  const Ptr<SubStageTableData> stage = GameTable_Stage::Instance()->HuntModeStages().at(0);
  // The argument that starts the battle in the clan sample is empty here.
  QvUIManager::OpenPopup<UIPopup_CharacterSelect_Hunt>()->SetStageData(stage, eGameRuleType::HuntMode, {}, {});
}

const ScreenSampleTable kSamples{
    {"ClanBattleReady", OpenClanBattleReady},
    {"HuntPick", OpenHuntPick},
};

}  // namespace
