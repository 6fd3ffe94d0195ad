/*
 * Defines what `QvPlatform` may ask of a game service, with defaults that make each part optional.
 * Commands do nothing, queries give a neutral value, and signing in or out answers false at once,
 * so that a caller who waits for the result is not left waiting.
 */
#pragma once

#include <string_view>

#include "base/Callback.h"
#include "base/Enum.h"

namespace Qv {

ENUM(ePlatformType, None, Google, iOS, Steam, Max);

/// A platform's game service. The base class supports nothing; a backend overrides what its platform has.
class IQvPlatform {
 public:
  virtual ~IQvPlatform() = default;

  virtual ePlatformType GetPlatformType() { return ePlatformType::None; }
  // The default drops both callbacks, so neither is ever called unless a backend overrides this.
  virtual void RegistCallbacks(Callback<bool> pOnLoadLeaderBoards, Callback<bool> pOnLoadArchives) {}
  virtual void Init() {}
  virtual void Update(float fDelta) {}
  virtual void Release() {}

  // The answer arrives before `LogIn` returns, so callers must be ready for it by then.
  virtual void LogIn(Callback<bool> onResult) { onResult(false); }
  /// A backend that signs out also raises `QvPlatform::onDisconnected`.
  virtual void LogOut(Callback<bool> onResult) { onResult(false); }
  virtual bool EnableLogOut() { return false; }
  virtual void ClearLogInfo() {}
  virtual bool CheckConnected() { return false; }
  virtual void ShowMainBoard() {}
  virtual void ShowPlatformStyleMessage(std::string_view szTitle, std::string_view szDesc) {}

  virtual bool IsSupportAchirvements() { return false; }
  virtual void LoadArchivements() {}
  // The default matches what `QvPlatform::IsAchievementUseInt` gives without a backend.
  virtual bool IsAchieveUseInt() { return true; }
  // The number's type picks the overload: 1 goes here and 1.0f to the next one. A backend class
  // that overrides just one of them hides the other from calls made through its own type.
  virtual void SubmitAchievementPoint(std::string_view szID, int nValue) {}
  virtual void SubmitAchievementPoint(std::string_view szID, float fValue) {}
  virtual void SubmitAchievement(std::string_view szID) {}
  virtual int GetArchivementPoint_Int(std::string_view szID) { return 0; }
  virtual float GetAchievementPoint_Float(std::string_view szID) { return 0; }
  virtual bool GetArchivementCleared(std::string_view szID) { return false; }
  virtual void ShowAchievementBoard() {}

  virtual bool IsSupportLeaderBoards() { return false; }
  virtual void LoadLeaderBoards() {}
  virtual void SubmitLeaderBoardScore(std::string_view szID, int nValue) {}
  virtual void ShowLeaderBoard(std::string_view szID) {}
  virtual void SendEvent(std::string_view szID, int nValue) {}

 protected:
  // Room for a backend to keep callbacks until its service answers. The base class neither sets
  // nor calls them.
  Callback<bool> _onAuthenticateResult;
  Callback<bool> _onArchiveLoadResult;
  Callback<bool> _onLeaderBoardLoadResult;
};

}  // namespace Qv
