#pragma once

#include <string>
#include <vector>

#include "base/Fields.h"
#include "framework/core/shell/Singleton.h"
#include "game/definitions/enums/EconomyEnums.h"

/// How a player signed in.
struct LoginData {
  eSocialType::e type = eSocialType::ge;
  std::string UniqueID;
  std::string tokenKey;
  std::string appleAuth;

  void Describe(Fields& f) { FIELDS(f, type, UniqueID, tokenKey, appleAuth); }
};

/// Keeps the record of the last sign-in ("logindata.dat") and that of this device's guest ("loginGuest.dat"), and puts
/// their tokens where the settings and the server link expect them. A missing, empty or damaged file holds no record.
class GameLoginManager : public Qv::Singleton<GameLoginManager> {
 public:
  /// Sets the tokens at start-up.
  void Init();
  void SetAccessTokens();

  bool ExistAccessTokenFile() const;
  bool ExistGusetAccessTokenFile() const;

  // Each reads its file again, which also makes the record's token the user access token. Null before any was read.
  Ptr<LoginData> SaveLogData();
  Ptr<LoginData> SaveGuestLoginData();
  void ReadLoginFileData();
  void ReadGuestLoginFileData();

  eSocialType::e ReadNotGuestLoginTypeData() const;
  std::string ReadUniqueIdInLoginFileData() const;
  std::string ReadAppleAuthFromLoginFileData() const;

  void SaveGuestLoginFileData();
  /// Writes nothing unless the result is success. A provider's record replaces the guest's for good.
  void SaveLoginFileData(eSocialType::e eType, int isLoginSuccess);
  void LogOut();

  /// While an account's pending deletion is being dealt with.
  bool _unregisterFlow = false;

 private:
  void DeleteGuestAccessTokenFile();

  Ptr<LoginData> _saveLogData;
  Ptr<LoginData> _saveGuestLoginData;
};
