/*
 * Gives start-up its log lines, its notices and its two ways out, restart and quit. Tell, Ask and
 * OfferRetry each open a notice through OpenNotice and hand it their callbacks; Confirm,
 * TellAndWait and FailWith build on those. Once the game is closing no notice opens, and the
 * callbacks given for it are not run.
 */
#include "startup/StartupDialogs.h"

#include "battle/world/GameManager.h"
#include "framework/core/config/GEnv.h"
#include "framework/core/shell/QvFramework.h"
#include "framework/core/time/TimeUtils.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"

namespace Startup {

static constexpr int kFailureTimeLayer = 10;

/// None once the player has chosen to quit: a routine that was still waiting may want to speak in the last frame.
static Ref<UIPopup_Notice> OpenNotice() {
  return Qv::QvFramework::GameClosed() ? nullptr : Qv::QvUIManager::OpenPopup<UIPopup_Notice>();
}

void Print(std::string_view line) { Qv::QvDebug::PrintLog(Qv::eMessageType::None, line); }

void PrintError(std::string_view line) { Qv::QvDebug::PrintLog(Qv::eMessageType::Error, line); }

void RestartFromLogo() {
  // The game manager may not exist yet during start-up, so it is asked to abandon its mode only if
  // there is one.
  if (const Ref<GameManager> game = GameManager::Instanced()) game->AbandonMode();
  Qv::QvFramework::Instance()->SceneChange(kLogoScene, Qv::GEnv::GLOBALUI_DEFAULT_FADEOUTTIME,
                                           Qv::GEnv::GLOBALUI_DEFAULT_FADEINTIME);
}

void Quit() { Qv::QvFramework::Instance()->GameShutdown(); }

void Tell(const std::string& text, Callback<> onClose) {
  if (const Ref<UIPopup_Notice> notice = OpenNotice()) notice->Set(text, std::move(onClose));
}

Routine TellAndWait(std::string text) {
  // The flag is shared because both the notice's callback and this routine hold it. If the game is
  // closing, no notice opens, the flag stays false and the routine goes on waiting.
  const Ptr<bool> closed = New<bool>(false);
  Tell(text, [closed] { *closed = true; });
  while (!*closed) co_await EndOfFrame();
}

void Confirm(const std::string& text, Callback<> onYes) {
  // The "no" button gets an empty callback, so only a "yes" is reported to the caller.
  Ask(text, "Cmn_Yes_Btn", "Cmn_No_Btn", std::move(onYes), nullptr);
}

void Ask(const std::string& text, const std::string& yes, const std::string& no, Callback<> onYes, Callback<> onNo) {
  if (const Ref<UIPopup_Notice> notice = OpenNotice()) notice->Set(text, yes, no, std::move(onYes), std::move(onNo));
}

void OfferRetry(Callback<> onRetry) {
  if (const Ref<UIPopup_Notice> notice = OpenNotice())
    notice->Set("Game_Patch_Notice_Internet_Error", "UI_OK", "UI_Cancel", std::move(onRetry), Quit);
}

void FailWith(eServerResult::e result) {
  // Time is stopped before the notice opens, so the game stands still while the player reads it.
  Qv::TimeUtils::SetTimeScale(0, kFailureTimeLayer);
  Tell(eServerResult::GetLocalKey(result), Quit);
}

}  // namespace Startup
