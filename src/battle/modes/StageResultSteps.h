#pragma once

#include <optional>
#include <vector>

#include "base/Callback.h"
#include "base/Routine.h"
#include "game/definitions/enums/EconomyEnums.h"
#include "game/definitions/enums/SystemEnums.h"

class GameRule_InGame;
class SubStageTableData;
class UIPopup_GameResult_Victory;
struct ServerData_Actor_Client;
struct ServerResponse_PlayResult;

/// The steps that the result screens of every stage-like mode share: the victory screen waits for the server's reply,
/// and the defeat screen waits for the player's choice before the failure is reported.
class StageResultSteps {
 public:
  /// What a victory sequence waits for.
  struct Progress {
    bool hasReply = false;
    /// The reply is this call's own. Null after a call that failed before an answer was read.
    Ptr<ServerResponse_PlayResult> reply;
    std::optional<eGameContinueState::e> choice;

    /// Stores the reply, for a result request.
    Callback<Ptr<ServerResponse_PlayResult>> ReplyHandler(const Ptr<Progress>& self) const;
  };

  using ReplyHandler = Callback<Ptr<ServerResponse_PlayResult>>;

  /// The characters of the player's current squad, place by place.
  static std::vector<Ptr<ServerData_Actor_Client>> CurrentSquad();
  /// The whole victory of a mode whose result goes out once its screen has opened: the screen of that template opens,
  /// `send` sends the result a frame later with the handler of its reply, `onReply` sees what came back once it is in,
  /// the screen shows it, and `onChoice` gets the player's choice. With `useTicket` the screen shows a result paid for
  /// with a ticket.
  static Routine Victory(const char* templateName, std::vector<Ptr<ServerData_Actor_Client>> actors, eStageType::e type,
                         Ptr<SubStageTableData> stage, Callback<ReplyHandler> send, Callback<Ptr<Progress>> onReply,
                         Callback<eGameContinueState::e> onChoice, bool useTicket = false);
  /// Opens the victory screen of that template and sets it up; the player's choice lands in `progress`.
  static Ref<UIPopup_GameResult_Victory> OpenVictory(const char* templateName,
                                                     std::vector<Ptr<ServerData_Actor_Client>> actors,
                                                     eStageType::e type, Ptr<SubStageTableData> stage,
                                                     const Ptr<Progress>& progress);
  /// Waits for the screen's opening, a moment more, and then for the reply under the busy indicator.
  static Routine AwaitReply(Ref<UIPopup_GameResult_Victory> screen, Ptr<Progress> progress);
  /// Hands the reply to the screen, and waits until the player has left it.
  static Routine PresentReply(Ref<UIPopup_GameResult_Victory> screen, Ptr<Progress> progress, bool useTicket = false);

  /// The defeat screen, the failure report, and the player's choice passed on.
  static Routine Defeat(Ref<GameRule_InGame> rule, bool continueEnabled, eStageType::e type,
                        Ptr<SubStageTableData> stage, Callback<bool, eGameContinueParam::e> onChoice);
};
