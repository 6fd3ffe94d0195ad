/*
 * Lets players in and looks after what belongs to the account itself: sign-ins, sessions,
 * deletion, nickname and client properties. Login is registered by hand because it must run before
 * there is a player; it turns the sign-in token into a key, finds or creates the account and opens
 * the session. The other handlers start with a `player` already at hand. Deletion spans several
 * calls: one sets a deadline, another may clear it, and a login at or after the deadline removes
 * the account and begins a new one.
 */
#include <algorithm>

#include "base/Enum.h"
#include "base/Text.h"
#include "game/definitions/enums/TutorialEnums.h"
#include "net/calls/AccountCalls.h"
#include "server/core/Content.h"
#include "server/core/Handler.h"
#include "server/player/Starter.h"
#include "server/storage/Accounts.h"
#include "services/standin/StandIn.h"

namespace Server {
namespace {

constexpr int64_t kMillisPerMinute = 60'000;
constexpr int64_t kMillisPerDay = 24 * 60 * kMillisPerMinute;
// A limit on what one player may store; the length below it covers key and value together, in
// bytes.
constexpr size_t kMaxProperties = 500;
constexpr size_t kMaxPropertyLength = 1000;
constexpr int kMaxLoggedLength = 500;

/// What finds the account of a sign-in. A guest's token is a secret of its device, but a provider's must bear the
/// provider's signature; what it signs is the key, as it was before tokens were signed.
std::string SignInKey(eSocialType::e type, const std::string& accessToken) {
  // `unknown` ends the range of valid types and is itself refused, as is an empty token.
  Require(type >= eSocialType::ge && type < eSocialType::unknown && !accessToken.empty(),
          eServerResult::Unauthorized_SNS_Unauthorized);
  if (type == eSocialType::ge) return accessToken;
  // An ID token may name its issuer before a bar.
  const size_t bar = accessToken.rfind('|');
  // Only what follows the last bar is verified, while the prefix stays in the key. "a|b" gives bar
  // 1 and start 2, so "b" is checked and the key is "a|" plus its subject. Without a bar the key
  // is the subject alone.
  const size_t start = bar == std::string::npos ? 0 : bar + 1;
  const std::optional<std::string> subject = StandIn::SignedSubject(std::string_view(accessToken).substr(start));
  Require(subject.has_value(), eServerResult::Unauthorized_SNS_Unauthorized);
  return accessToken.substr(0, start) + *subject;
}

// A time of 0 means that no deletion was asked for. A deadline equal to `call.now` is already due.
bool IsDueForDeletion(Call& call, int64_t account) {
  const UtcMillis time = Player(call, account).activity.deletionTime;
  return time != 0 && time <= call.now;
}

// Sets `isNew` only when it creates an account and otherwise leaves it as it was, so the caller
// must pass it in as false.
int64_t FindOrCreateAccount(Call& call, const ServerRequest_Login& request, bool& isNew) {
  const std::string key = SignInKey(request.socialType, request.accessToken);
  if (const auto account = Accounts::FindBySignIn(call.db, request.socialType, key)) {
    if (!IsDueForDeletion(call, *account)) return *account;
    // The hooks run while the account still exists. The deletion must come before the new account
    // is given the same key below, or the key would still lead to the old one.
    OnDeleteAccount::Run(call, *account);
    Accounts::Delete(call.db, *account);
  }
  isNew = true;
  const int64_t account = CreateStarter(call).id;
  Accounts::AddSignIn(call.db, account, request.socialType, key);
  return account;
}

// The sign-in comes first because the login hooks, the session and the reply all need the player
// it yields. The hooks run before the attendance boards are copied, so the reply tells the state
// after this login.
void LogIn(Call& call, const ServerRequest_Login& request, ServerResponse_Login& reply) {
  Player& player = call.SignIn(FindOrCreateAccount(call, request, reply.newMember));
  Activity& activity = player.activity;
  activity.lastLogin = call.now;
  OnLogin::Run(call, player);

  // The attendance screen has no other source, so every login tells the boards' state.
  auto& attendances = Ensure(activity.untoldUpdate).attendances;
  // Boards that already wait to be told are kept; only a missing list is filled in.
  if (attendances.IsNull()) attendances = CopyOf(activity.attendances);

  reply.userDataHasFullData = true;
  reply.loginToken = Accounts::OpenSession(call.db, player.id);
  reply.attachedAccounts = Accounts::SignInTypes(call.db, player.id);
  reply.timeStamp = call.now;
  reply.utcOffsetMin = Settings::Get().utcOffsetMinutes;
  // An account that was due has been replaced by now, so the time left is positive. It is rounded
  // up to whole minutes: 61,000 ms gives 120,999 / 60,000 = 2, and a single millisecond still
  // gives 1.
  if (activity.deletionTime != 0) {
    reply.result.code = eServerResult::OK_UnregRequest;
    reply.unregRemainMin =
        static_cast<int>((activity.deletionTime - call.now + kMillisPerMinute - 1) / kMillisPerMinute);
  }
}

// The one call that comes without a session.
[[maybe_unused]] const bool kLoginIsHandled = Handler::Register(
    "ServerRequest_Login",
    {.needsSession = false, .run = [](Call& call, const IServerRequest& request, IServerResponse& reply) {
       // The casts are unchecked and rest on the registered name standing for exactly this pair of
       // types.
       LogIn(call, static_cast<const ServerRequest_Login&>(request), static_cast<ServerResponse_Login&>(reply));
     }});

// Digits, ASCII letters and whole Hangul syllables pass; spaces, punctuation and single jamo do
// not.
bool IsNicknameLetter(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'가' && c <= U'힣');
}

void RequireUsableNickname(Call& call, const Player& player, const std::string& nickname) {
  const Settings& settings = Settings::Get();
  const int length = Strings::Utf16Length(nickname);
  Require(length >= settings.nicknameMinLength && length <= settings.nicknameMaxLength &&
              std::ranges::all_of(Strings::ToUtf32(nickname), IsNicknameLetter) && !settings.HasForbiddenWord(nickname),
          eServerResult::GameErr_NameNotSuitable);
  // A free name falls back to the player's own id, so both a free name and the one the player
  // already has pass.
  Require(Accounts::FindByNickname(call.db, nickname).value_or(player.id) == player.id,
          eServerResult::GameErr_NameAlready_Exist);
}

/// The channels that the gateway document announces.
struct Gateway {
  Records<ServerData_ChannelList> channelList;
  void Describe(Fields& f) { FIELDS(f, channelList); }
};

}  // namespace

HANDLE_CALL(ServerRequest_AddAccount) {
  const std::string key = SignInKey(request.socialType, request.accessToken);
  const auto owner = Accounts::FindBySignIn(call.db, request.socialType, key);
  // A key that belongs to someone else is told apart from a type this player already has. Adding
  // one's own key again passes this check and fails the next, which allows one sign-in of each
  // type.
  Require(owner.value_or(player.id) == player.id, eServerResult::Unauthorized_SNS_Account_Already_Used);
  Require(std::ranges::count(Accounts::SignInTypes(call.db, player.id), request.socialType) == 0,
          eServerResult::Unauthorized_SNS_Account_Already_Added);
  Accounts::AddSignIn(call.db, player.id, request.socialType, key);
  reply.attachedAccounts = Accounts::SignInTypes(call.db, player.id);
}

HANDLE_CALL(ServerRequest_SetLogout) { Accounts::CloseSession(call.db, player.id); }

HANDLE_CALL(ServerRequest_SetUnregister) {
  // Asking again does not push the deadline back.
  if (player.activity.deletionTime == 0)
    player.activity.deletionTime = call.now + Settings::Get().deletionDays * kMillisPerDay;
}

HANDLE_CALL(ServerRequest_CancelUnregister) {
  Require(player.activity.deletionTime != 0, eServerResult::GameErr_Cancel_Unreg_Fail_Never_Requested);
  player.activity.deletionTime = 0;
}

HANDLE_CALL(ServerRequest_CheckNickname) { RequireUsableNickname(call, player, request.nickName); }

HANDLE_CALL(ServerRequest_SetNickname) {
  // Checked again even after `CheckNickname`, since another player may have taken the name in
  // between.
  RequireUsableNickname(call, player, request.nickName);
  player.state.nickName = request.nickName;
  // The lesson that asks a newcomer for a name ends with the name, in the same call: the game records it in a call
  // of its own afterwards, and a game that stopped in between would ask again for a name that is already set.
  Ensure(player.state.property).SetValue(LessonKey(Enums::Name(eTutorialSequence::NicknameChange)), "true");
}

HANDLE_CALL(ServerRequest_GetChannel) {
  // The player's profile is written into a copy, so that it does not end up in the document. It
  // goes into the first channel alone, so the document must list at least one.
  reply.channelList = CopyOf(Document<Gateway>("Gateway").channelList);
  ServerData_ChannelProfile& profile = Ensure(reply.channelList.at(0)->profile);
  profile.nickname = player.state.nickName;
  profile.level = player.state.GetUserLevel();
}

HANDLE_CALL(ServerRequest_ChangeProperty) {
  ServerData_Property& stored = *player.state.property;
  for (const auto& entry : request.property->properties) {
    // Stored first and checked afterwards, as a refusal undoes the call. The count thus includes
    // this entry: with 500 properties, a write that adds none passes, and one that makes 501 is
    // refused.
    stored.SetValue(entry->key, entry->val);
    Require(!entry->key.empty() && entry->key.size() + entry->val.size() <= kMaxPropertyLength &&
                stored.properties.size() <= kMaxProperties,
            eServerResult::Bad_Err_Request_ParameterError);
  }
}

HANDLE_CALL(ServerRequest_ClientLog) {
  // Cut to length before it is put on one line, so a long report costs little and stays a single
  // log entry.
  const std::string line = Strings::OnOneLine(Strings::Utf16Substring(request.log, 0, kMaxLoggedLength));
  Log::Warning("[Server] player " + player.state.uniqueID + " reports: " + line);
}

HANDLE_CALL(ServerRequest_GetNotification) {
  const auto& notices = Settings::Get().notices;
  // An unlisted language falls back to "English", which the settings must therefore contain.
  reply.notificationList = notices.at(notices.contains(request.lang) ? request.lang : "English");
}

HANDLE_CALL(ServerRequest_SyncTime) { reply.serverTime = call.now; }

}  // namespace Server
