/*
 * Lists the result codes of server calls and the questions that the client asks about them. A
 * number from a reply becomes a member through CodeToResult without being checked, and the methods
 * below then judge it by value, range or thousands. Because unlisted numbers can pass through, a
 * switch over the codes needs a default, and a name looked up for a code may be empty.
 */
#pragma once

#include <string>

#include "base/Enum.h"
#include "framework/core/debug/QvDebug.h"

/// How a server call ended. The values are the codes on the wire, and any other number may arrive as well.
struct eServerResult {
  // clang-format off
  PLAIN_ENUM(e,
    OK_Success = 200000,
    OK_NoData = 200001,
    OK_DataConflicted = 200002,
    OK_UnregRequest = 200003,
    Bad_Err_Request_JSONFormat = 400000,
    Bad_Err_Request_ParameterError = 400002,
    Bad_Err_Request_NotEnoughItemCount = 400005,
    Bad_Err_Request_ValidationError = 400006,
    Unauth_Unauthorized = 401001,
    Unauth_Session_Expired = 401002,
    Unauth_Loggein_OtherDevice = 401006,
    Unauthorized_Attached_To_Other_Account = 401008,
    Unauthorized_SNS_Account_Already_Used = 401010,
    Unauthorized_SNS_Account_Already_Added = 401011,
    Unauthorized_SNS_Unauthorized = 401012,
    UNAUTHORIZED_APPLE_REFRESH_TOKEN_EXPIRED = 401013,
    Unauthorized_Fail_ServerCheck = 401901,
    Unauthorized_Fail_Banned = 401902,
    Unauthorized_Fail_CS_Processing = 401903,
    NetErr_Unknown = 402000,
    NetErr_RequestTimeout = 402001,
    NetErr_NoMatchUser = 402002,
    GameErr_NotEnoughMoney = 402003,
    GameErr_NotEnoughMaterial = 402004,
    GameErr_MaxLevel = 402005,
    GameErr_MaxGrade = 402006,
    GameErr_NotEnoughLevel = 402007,
    GameErr_SquadIsEmpty = 402008,
    GameErr_EndTime = 402009,
    GameErr_FullStackInventory = 402010,
    GameErr_NotEndTime = 402011,
    GameErr_NotEnoughTrainingPoint = 402012,
    GameErr_SelectSameHeadChar = 402013,
    GameErr_CantUseThatChar = 402014,
    GameErr_CantUseThatEquip = 402015,
    GameErr_CantPlayStage = 402016,
    GameErr_NotEnoughToken = 402017,
    GameErr_NotSelectItem = 402018,
    GameErr_AlreadyCompleted = 402019,
    GameErr_DisableRuneSlot = 402020,
    GameErr_CantUseThatRune = 402021,
    GameErr_NotCorrectExclusive = 402022,
    GameErr_NotCorrectExclusiveSlot = 402023,
    GameErr_RequireSameGradeRunes = 402024,
    GameErr_NotEnoughSweepTicket = 402025,
    GameErr_FullStackCharacter = 402026,
    GameErr_PurchasedLimited = 402027,
    GameErr_NotEnoughAdNumber = 402028,
    GameErr_DataConflicted = 403001,
    GameErr_UpdateConflictNotExist = 403003,
    FAIL_UPDATE_CHANNEL = 403004,
    Coupon_Text_Faild_Received_Invalid = 411001,
    Coupon_Text_Faild_Received_Used = 411002,
    Coupon_Text_Faild_Received_Out_of_Date = 411003,
    Coupon_Text_Faild_Received_Excessd_Use_Count = 411004,
    Coupon_Text_Faild_Received_Excessd_Coupon_Number = 411005,
    GameErr_FriendNotFound = 412001,
    GameErr_FriendAlreadyExist = 412002,
    GameErr_FriendSlotIsFull = 412003,
    GameErr_FriendRecieveSlotFull = 412004,
    GameErr_FriendAlreadyRequested = 412005,
    GameErr_NoPvPRankTicket = 412201,
    GameErr_NoPvPSeasonRunning = 412202,
    GameErr_NameAlready_Exist = 413001,
    GameErr_NameNotSuitable = 413002,
    GameErr_Cancel_Unreg_Fail_Never_Requested = 414001,
    GameErr_Cancel_Unreg_Fail_Already_Canceled = 414002,
    GameErr_PostBox_Randombox_ID_Not_Match = 414003,
    GameErr_Clan_Not_Exist = 416001,
    GameErr_Clan_Not_Master = 416002,
    GameErr_Clan_Not_Auth = 416003,
    GameErr_Clan_Already_Requested = 416005,
    GameErr_Clan_Not_Allowed_Words = 416006,
    GameErr_Clan_Name_Not_Suitable = 416007,
    GameErr_Clan_Name_Duplicate = 416008,
    GameErr_Clan_Exile = 416009,
    GameErr_Clan_SignUp_List_Exist = 416010,
    GameErr_Clan_Not_Neutral = 416101,
    GameErr_Clan_Slot_Is_Full = 416102,
    GameErr_Clan_Not_Yet_Withdraw = 416103,
    GameErr_Clan_Not_Exist_Member = 416104,
    Internal_Err_Unexcepted = 500001,
    Internal_Err_AbnormalData = 500002,
    Internal_Err_UpdateAPIError = 500003,
    Internal_ServerShutdown = 503000,
    Internal_Overloaded = 503001,
    Internal_TemporaryFailure = 503002,
    Internal_RefreshGameToken = 503003,
    ProcErr_WaitForWork = 603000,
    ProcErr_InvalidServerProc = 603001,
    Max = 603002);
  // clang-format on

  static constexpr e Default = NetErr_Unknown;

  // The highest listed value, 603002, and not the number of members. The codes have wide gaps, so
  // a loop from 0 up to it would meet mostly numbers without a name.
  static int GetEnumMax() { return Max; }
  // The index is a code and not a position in the list: 200000 names OK_Success, while 0 names no
  // member.
  static std::string GetEnumName(int nIndex) { return Enums::ToString(CodeToResult(nIndex)); }
  // Tests the range alone. 400001 passes although no member has that value, while a negative
  // number and Max itself fail. Use it to rule out wild numbers, not to learn whether a code is
  // listed.
  static bool IsValid(e eResult) { return eResult >= 0 && eResult < Max; }
  static int ResultToCode(e eResult) { return eResult; }
  // A plain cast that keeps the number as it came, so an unlisted code can still be handed on and
  // turned back by ResultToCode. Nothing is mapped to Default here.
  static e CodeToResult(int nCode) { return static_cast<e>(nCode); }

  // Good for OK_Success and Error for the rest, so it grades the message and does not tell whether
  // a call brought an answer.
  static Qv::eMessageType GetVerbLevel(e eResult);
  /// The key of the text that explains the code to the player.
  static std::string GetLocalKey(e eResult);
  /// Whether the game must start again from its first scene.
  static bool IsRequireReset(e eResult);
  // Separate from IsRequireReset: the codes that it accepts are all in the 401 thousands, which do
  // not ask for a reset, so a caller has to ask both questions.
  static bool IsRequireShutdown(e eResult);
};
