#pragma once

#include <string_view>

#include "framework/core/shell/Singleton.h"

class Json;

namespace Qv {

/// A backend of the attribution service.
class QvAdbrix {
 public:
  virtual ~QvAdbrix() = default;

  virtual void Initialize() {}
  virtual void Release() {}
  virtual void OnApplicationPause(bool bPause) {}
  virtual void OnSubmitFirstTimeEvent(std::string_view szName) {}
  virtual void OnSubmitEvent(std::string_view szName) {}
};
class QvAdbrix_AOS : public QvAdbrix {};
class QvAdbrix_IOS : public QvAdbrix {};

/// The front of the attribution service. It forwards and logs, and does nothing without a backend.
class QvThirdParty_Adbrix : public Singleton<QvThirdParty_Adbrix> {
 public:
  /// Set this before the instance is created. The game installs none.
  static inline Ptr<QvAdbrix> _adbrixInstance;

  void OnSubmitFirstTimeEvent(std::string_view szName);
  void OnSubmitEvent(std::string_view szName);
  void OnApplicationPause(bool bPause) override;

 protected:
  void Initialize() override;
  void Release() override;
};

/// The front of the engine's analytics, which has no service behind it.
class QvEngineAnalytics : public Singleton<QvEngineAnalytics> {
 public:
  void SetUserID(std::string_view szUserID) {}
  void SendEvent(std::string_view szID, const Json& values) {}
  void SendEvent_GameStart(const Json& values) {}
  void SendEvent_GameEnd(int nIndex, std::string_view szName, const Json& values) {}
  void SendEvent_LevelStart(std::string_view szName, const Json& values) {}
  void SendEvent_LevelEnd(bool bSuccessed, std::string_view szName, const Json& values) {}
};

/// The place for a second analytics service.
class QvFireBaseAnalytics : public Singleton<QvFireBaseAnalytics> {};

}  // namespace Qv
