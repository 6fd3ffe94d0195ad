/*
 * Stores the last sign-in and the device's guest in two files of the same form and hands their
 * tokens on. Reads go through ReadRecord and writes through WriteRecord; Adopt then keeps a record
 * that was found and makes its token the user access token. The option state has room for one such
 * token, so the file read last decides which is in force. Init sets it at start-up, before the
 * device ID is taken from it.
 */
#include "startup/login/GameLoginManager.h"

#include "base/Format.h"
#include "base/JsonMapping.h"
#include "framework/core/data/FileUtils.h"
#include "framework/core/debug/QvDebug.h"
#include "game/definitions/GameConstants.h"
#include "net/NetworkManager.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "startup/OptionManager.h"
#include "startup/StartupDialogs.h"
#include "startup/platform/PlatformManager.h"

namespace FileUtils = Qv::FileUtils;

namespace {

struct LoginDataCollection {
  // The file holds a list, but only its first record is read, and just one is written.
  std::vector<Ptr<LoginData>> accout;

  void Describe(Fields& f) { FIELDS(f, accout); }
};

std::string LoginFile() { return FileUtils::CombinePersistentPath(GameConstants::LOGIN_DATA_FILE_NAME); }
std::string GuestFile() { return FileUtils::CombinePersistentPath(GameConstants::LOGIN_GUEST_FILE_NAME); }

Ptr<LoginData> ReadRecord(const std::string& file) {
  if (!FileUtils::CheckFileExist(file)) return nullptr;
  LoginDataCollection records;
  try {
    // A file that can't be loaded is treated as an empty object and so yields no record.
    JsonMapping::FromText(FileUtils::LoadTextFromFile(file, true).value_or("{}"), records, JsonMapping::kDocuments);
  } catch (const DataError&) {
    Qv::QvDebug::PrintLog(Qv::eMessageType::Warning, "[GameLoginManager] Ignoring the damaged " + file);
    return nullptr;
  }
  return records.accout.empty() ? nullptr : records.accout.front();
}

void WriteRecord(const std::string& file, eSocialType::e type) {
  const Ref<PlatformManager> platform = PlatformManager::Instance();
  // The user data must exist by now, as it is used without a test. The values are given in the
  // order of LoginData's fields.
  const LoginDataCollection records{{New<LoginData>(type, UserDataManager::MyUserData()->UniqueID(),
                                                    platform->GetAccessToken(), platform->GetAppleAuth())}};
  FileUtils::CreateFileFromBuffer(file, JsonMapping::ToText(records, JsonMapping::kDocuments), true);
}

void Adopt(const Ptr<LoginData>& record, Ptr<LoginData>& kept) {
  // Without a record the copy kept earlier and the current token both stay as they are.
  if (!record) return;
  kept = record;
  OptionManager::State()->SetUserAccessToken(record->tokenKey);
}

}  // namespace

void GameLoginManager::Init() {
  const Ptr<LoginData> record = ReadRecord(LoginFile());
  // Either guest file is enough to find the guest's account again.
  OptionManager::State()->SetUserAccessToken(record ? record->tokenKey : "");
  // For a provider's sign-in the guest file is not read, as its token would replace the one just
  // set.
  if (!record || record->type == eSocialType::ge) SetAccessTokens();
}

void GameLoginManager::SetAccessTokens() {
  ReadGuestLoginFileData();
  // Uses the token now in the option state: the guest's if its file held a record, otherwise the
  // one that was set before.
  NetworkManager::Instance()->SetMyDeviceID(OptionManager::State()->UserAccessToken());
}

// The record has to be readable; a file that exists but is damaged or empty counts as absent.
bool GameLoginManager::ExistAccessTokenFile() const { return ReadRecord(LoginFile()) != nullptr; }

bool GameLoginManager::ExistGusetAccessTokenFile() const { return ReadRecord(GuestFile()) != nullptr; }

void GameLoginManager::ReadLoginFileData() {
  Startup::Print("[GameLoginManager] ReadLoginFileData Start");
  Adopt(ReadRecord(LoginFile()), _saveLogData);
}

void GameLoginManager::ReadGuestLoginFileData() { Adopt(ReadRecord(GuestFile()), _saveGuestLoginData); }

Ptr<LoginData> GameLoginManager::SaveLogData() {
  ReadLoginFileData();
  return _saveLogData;
}

Ptr<LoginData> GameLoginManager::SaveGuestLoginData() {
  ReadGuestLoginFileData();
  return _saveGuestLoginData;
}

// Gives the type of the last sign-in whatever it was, a guest's included; SaveLoginFileData
// depends on that.
eSocialType::e GameLoginManager::ReadNotGuestLoginTypeData() const {
  const Ptr<LoginData> record = ReadRecord(LoginFile());
  return record ? record->type : eSocialType::unknown;
}

std::string GameLoginManager::ReadUniqueIdInLoginFileData() const {
  const Ptr<LoginData> record = ReadRecord(LoginFile());
  return record ? record->UniqueID : "";
}

std::string GameLoginManager::ReadAppleAuthFromLoginFileData() const {
  const Ptr<LoginData> record = ReadRecord(LoginFile());
  return record ? record->appleAuth : "";
}

void GameLoginManager::SaveGuestLoginFileData() { WriteRecord(GuestFile(), eSocialType::ge); }

void GameLoginManager::SaveLoginFileData(eSocialType::e eType, int isLoginSuccess) {
  if (isLoginSuccess != eServerResult::OK_Success) return;
  // Has to be asked before the write below, which overwrites the old type.
  const bool replacesGuest = eType != eSocialType::ge && ReadNotGuestLoginTypeData() == eSocialType::ge;
  WriteRecord(LoginFile(), eType);
  if (replacesGuest) DeleteGuestAccessTokenFile();
  Startup::Print(Format("LoginAccept :: Type ==>{0}", eType));
}

void GameLoginManager::DeleteGuestAccessTokenFile() {
  Qv::QvDebug::PrintLog(Qv::eMessageType::Warning, "Delete guest account files !! -> loginGuest.dat");
  FileUtils::DeleteFile(GuestFile());
  // The kept copy goes with the file; otherwise SaveGuestLoginData would still return the deleted
  // guest, since a missing file leaves the copy alone.
  _saveGuestLoginData = nullptr;
}

// Only the file goes. The guest's file, the kept record and the current token stay.
void GameLoginManager::LogOut() { FileUtils::DeleteFile(LoginFile()); }
