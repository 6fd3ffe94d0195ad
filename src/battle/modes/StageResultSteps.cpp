/*
 * Runs the screens after a stage as routines that wait frame by frame. A victory keeps one shared
 * Progress: the reply handler and the screen's choice callback write into it, while AwaitReply and
 * PresentReply poll it. Victory chains these steps, and they can also be called one by one, in the
 * order open, send, await, present. A defeat waits for the choice first, then reports the failure
 * and passes the choice on.
 */
#include "battle/modes/StageResultSteps.h"

#include "battle/modes/GameRule_InGame.h"
#include "framework/presentation/popup/QvGlobalUI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "net/calls/RewardReplies.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/screens/stage/results/UIPopup_GameResult_Defeat.h"
#include "ui/screens/stage/results/UIPopup_GameResult_Victory.h"

using namespace Qv;

namespace {

/// How long the result screen waits for the server before the busy indicator shows.
constexpr float kReplyGraceSeconds = 0.25f;

}  // namespace

// The handler holds `self`, so the Progress lives until the reply comes, even if the routine that
// made it has ended. `hasReply` is set for a null reply too, so a failed call also ends the wait.
Callback<Ptr<ServerResponse_PlayResult>> StageResultSteps::Progress::ReplyHandler(const Ptr<Progress>& self) const {
  return [self](const Ptr<ServerResponse_PlayResult>& reply) {
    self->hasReply = true;
    self->reply = reply;
  };
}

std::vector<Ptr<ServerData_Actor_Client>> StageResultSteps::CurrentSquad() {
  const Ptr<UserSquadState> squad = UserDataManager::MyUserData()->CurrentSquardState();
  // Without a current squad the list is empty. Otherwise it is a copy of the places in their
  // order.
  return squad ? std::vector<Ptr<ServerData_Actor_Client>>(squad->actors.begin(), squad->actors.end())
               : std::vector<Ptr<ServerData_Actor_Client>>();
}

Routine StageResultSteps::Victory(const char* templateName, std::vector<Ptr<ServerData_Actor_Client>> actors,
                                  eStageType::e type, Ptr<SubStageTableData> stage, Callback<ReplyHandler> send,
                                  Callback<Ptr<Progress>> onReply, Callback<eGameContinueState::e> onChoice,
                                  bool useTicket) {
  const auto progress = New<Progress>();
  const auto screen = OpenVictory(templateName, std::move(actors), type, std::move(stage), progress);
  co_await NextFrame();

  send(progress->ReplyHandler(progress));
  co_await AwaitReply(screen, progress);
  onReply(progress);
  co_await PresentReply(screen, progress, useTicket);
  // PresentReply returns only once `choice` is set, so reading it here needs no test.
  onChoice(*progress->choice);
}

Ref<UIPopup_GameResult_Victory> StageResultSteps::OpenVictory(const char* templateName,
                                                              std::vector<Ptr<ServerData_Actor_Client>> actors,
                                                              eStageType::e type, Ptr<SubStageTableData> stage,
                                                              const Ptr<Progress>& progress) {
  const auto screen = QvUIManager::OpenPopup<UIPopup_GameResult_Victory>(templateName);
  // The callback holds `progress` by its own pointer, so a choice made after the caller has ended
  // still has a place to land.
  screen->Init(std::move(actors), type, std::move(stage), nullptr,
               [progress](eGameContinueState::e state) { progress->choice = state; });
  return screen;
}

Routine StageResultSteps::AwaitReply(Ref<UIPopup_GameResult_Victory> screen, Ptr<Progress> progress) {
  while (screen && screen->WaitForMainTween()) co_await NextFrame();
  // This pause runs even when the reply is already in. The indicator therefore shows only for a
  // reply that is still out after it.
  co_await Seconds(kReplyGraceSeconds);
  if (progress->hasReply) co_return;

  QvGlobalUI::Instance()->ShowIndicator(true);
  while (!progress->hasReply) co_await NextFrame();
  QvGlobalUI::Instance()->HideIndicator(false);
}

Routine StageResultSteps::PresentReply(Ref<UIPopup_GameResult_Victory> screen, Ptr<Progress> progress, bool useTicket) {
  // The screen may be gone by now, but the routine still waits for a choice. `reply` can be null
  // here, after a failed call.
  if (screen) screen->SetResultPacket(progress->reply, useTicket);
  while (!progress->choice) co_await NextFrame();
}

Routine StageResultSteps::Defeat(Ref<GameRule_InGame> rule, bool continueEnabled, eStageType::e type,
                                 Ptr<SubStageTableData> stage, Callback<bool, eGameContinueParam::e> onChoice) {
  // The optional lives on the heap because both the popup's callback and this routine hold it.
  const auto choice = New<std::optional<eGameContinueParam::e>>();
  QvUIManager::OpenPopup<UIPopup_GameResult_Defeat>()->Init(
      continueEnabled, [choice](eGameContinueState::e, eGameContinueParam::e chosen) { *choice = chosen; }, type,
      std::move(stage));
  while (!*choice) co_await NextFrame();

  // The failure goes out only after the player has chosen, and `onChoice` does not wait for an
  // answer to it.
  UserDataManager::MyUserData()->RequestGameFailed(rule, false, nullptr);
  onChoice(false, **choice);
}
