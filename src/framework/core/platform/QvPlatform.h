#pragma once

#include <string>

#include "base/Event.h"
#include "framework/core/debug/QvDebug.h"
#include "framework/core/platform/IQvPlatform.h"
#include "framework/core/shell/Singleton.h"

namespace Qv {

/// One front for sign-in, achievements and leaderboards. Without a backend, or while signed out, calls do nothing and
/// queries give their neutral value.
class QvPlatform : public Singleton<QvPlatform> {
 public:
  static inline Event<> onConnected;
  static inline Event<> onDisconnected;
  /// Set this before the instance is created. The game installs none.
  static inline Ptr<IQvPlatform> _platformActivated;

  bool PlatformActivated() const { return _platformActivated != nullptr; }
  Ptr<IQvPlatform> GetActivatedPlatform() const { return _platformActivated; }
  ePlatformType GetPlatformType() const;
  void InitializePlatformCallbacks(Callback<bool> pOnLoadLeaderBoards, Callback<bool> pOnLoadArchives);

  bool IsLogIn() const { return _isLogIn; }
  void SetLogIn(bool isLogIn) { _isLogIn = isLogIn; }
  void LogIn(Callback<bool> onResult);
  bool EnableLogOut() const { return IsSignedIn() && _platformActivated->EnableLogOut(); }
  /// While signed out `onResult` is not called.
  void LogOut(Callback<bool> onResult);
  void ClearLogInfo();
  void OnDisconnected();

  void ShowMainBoard();
  void ShowAcheivementBoard();
  void SendEvent(std::string_view szID, int nValue);

  bool IsSupportAchievements() const { return PlatformActivated() && _platformActivated->IsSupportAchirvements(); }
  bool IsAchievementUseInt() const { return !PlatformActivated() || _platformActivated->IsAchieveUseInt(); }
  void SubmitAchievementPoint(std::string_view szID, int nValue);
  void SubmitAchievementPoint(std::string_view szID, float fValue);
  void SubmitAchievement(std::string_view szID);
  int GetArchivementPoint_Int(std::string_view szID) const;
  float GetAchievementPoint_Float(std::string_view szID) const;
  bool GetAchievementCleared(std::string_view szID) const;

  bool IsSupportLeaderBoards() const { return PlatformActivated() && _platformActivated->IsSupportLeaderBoards(); }
  void SubmitLeaderBoardScore(std::string_view szID, int nValue);
  /// Signs in first if need be.
  void ShowLeaderBoard(std::string szID);

  static eMessageType CheckMessage(bool succeeded) { return succeeded ? eMessageType::Good : eMessageType::Error; }

  void Update(float fDelta) override;

 protected:
  void Initialize() override;
  void Release() override;

 private:
  bool IsSignedIn() const { return PlatformActivated() && _isLogIn; }

  bool _isLogIn = false;
};

}  // namespace Qv
