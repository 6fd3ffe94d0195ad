/*
 * Turns result codes into what the client does about them: the severity of the message, the key of
 * its text, and whether the game must restart or shut down. Most decisions rest on ranges or on
 * the thousands of a code, so a new member can fall under an existing rule just by its number.
 */
#include "net/eServerResult.h"

#include <algorithm>

namespace {

using R = eServerResult;

struct CodeRange {
  int first;
  // Lets a single code be written as a range with one value.
  int last = first;
};

/// The members whose message key is their own name.
constexpr CodeRange kSelfNamed[] = {
    {R::Bad_Err_Request_JSONFormat, R::Bad_Err_Request_ParameterError},
    {R::Unauth_Session_Expired, R::Unauth_Loggein_OtherDevice},
    {R::Unauthorized_SNS_Account_Already_Used},
    {R::Unauthorized_Fail_ServerCheck, R::Unauthorized_Fail_CS_Processing},
    {R::GameErr_NotEnoughMoney, R::GameErr_NotSelectItem},
    {R::GameErr_FullStackCharacter, R::GameErr_PurchasedLimited},
    {R::GameErr_DataConflicted},
    {R::GameErr_FriendSlotIsFull, R::GameErr_FriendRecieveSlotFull},
    {R::GameErr_NoPvPRankTicket, R::GameErr_Cancel_Unreg_Fail_Already_Canceled},
    {R::GameErr_Clan_Not_Exist, R::GameErr_Clan_Not_Exist_Member},
    {R::Internal_ServerShutdown, R::Internal_RefreshGameToken},
};

}  // namespace

// The other OK codes, such as OK_NoData, count as errors here.
Qv::eMessageType eServerResult::GetVerbLevel(e eResult) {
  return eResult == OK_Success ? Qv::eMessageType::Good : Qv::eMessageType::Error;
}

std::string eServerResult::GetLocalKey(e eResult) {
  const std::string_view name = Enums::Name(eResult);
  const auto holdsCode = [&](CodeRange range) { return eResult >= range.first && eResult <= range.last; };
  // A number inside a range may still have no member. 400001 lies in the first range but has no
  // name, so it goes on to the default below and, as a 400 code, gets the key for a restart.
  if (!name.empty() && std::ranges::any_of(kSelfNamed, holdsCode)) return std::string(name);

  switch (eResult) {
    case Unauthorized_Attached_To_Other_Account: return "Unauthorized_SNS_Account_Already_Used";
    case Unauth_Unauthorized: return "Cmn_Pop_Text_Login_Error";
    case NetErr_RequestTimeout: return "Cmn_Pop_Text_Response_Error";
    case GameErr_UpdateConflictNotExist: return "GameErr_DataConflicted";
    case FAIL_UPDATE_CHANNEL: return "GameErr_Servercommunication";
    case GameErr_FriendNotFound: return "Friend_Text_Error_Search";
    default: return IsRequireReset(eResult) ? "Unauth_Loggein_Unknown_Error" : "Cmn_Pop_Text_Error";
  }
}

bool eServerResult::IsRequireReset(e eResult) {
  // Integer division keeps the thousands: 403001 gives 403 and restarts, while 503001 gives 503
  // and does not.
  const int family = eResult / 1000;
  return family == 400 || family == 403 || family == 500 || eResult == Max;
}

bool eServerResult::IsRequireShutdown(e eResult) {
  return eResult == Unauth_Loggein_OtherDevice ||
         (eResult >= Unauthorized_Fail_ServerCheck && eResult <= Unauthorized_Fail_CS_Processing);
}
