/*
 * Takes a typed room code and hands it to the raid network to join. Opening empties the input and
 * looks up the raid challenge popup, closing by way of an error notice when there is none. While
 * open, each frame ties the enter button to whether any text is typed. Pressing it checks the
 * code's format, then the player's inventory, and only then starts the join, which is given this
 * popup's closing as its callbacks.
 */
#include "ui/screens/raid/UIpopup_RoomCodeJoin.h"

#include "base/Text.h"
#include "battle/modes/raid/RaidLobbyRealtimeNetwork.h"
#include "engine/ui/UI.h"
#include "framework/presentation/popup/QvUIManager.h"
#include "net/eServerResult.h"
#include "player/FullUserData.h"
#include "player/UserDataManager.h"
#include "ui/lobby/dialogs/UIPopup_Notice.h"
#include "ui/screens/stage/UIPopup_Challenge_Raid.h"

using Qv::QvUIManager;

DEFINE_COMPONENT(UIpopup_RoomCodeJoin)

namespace {

constexpr int kCreatedCodeLength = 6;
constexpr int kShortestNumber = 4, kLongestNumber = 9, kTimeLength = 13;

}  // namespace

// A text of exactly six characters is judged as a number alone and never reaches the "_" test.
// Otherwise the first "_" splits it: "4821_1700000000000" has 4 and 13 characters and passes,
// while "482_1700000000000" fails because 3 is below the shortest number.
bool UIpopup_RoomCodeJoin::CheckRoomCodeFormat(const std::string& code) {
  // Lengths are counted in characters, not bytes, whatever the player typed.
  if (Strings::Utf16Length(code) == kCreatedCodeLength) return Strings::ParseInt(code).has_value();
  const size_t mark = code.find('_');
  if (mark == std::string::npos) return false;
  const int before = Strings::Utf16Length(std::string_view(code).substr(0, mark));
  const int after = Strings::Utf16Length(std::string_view(code).substr(mark + 1));
  return before >= kShortestNumber && before <= kLongestNumber && after == kTimeLength;
}

void UIpopup_RoomCodeJoin::Describe(Fields& f) {
  Base::Describe(f);
  FIELDS(f, m_cancelBtn, m_enterBtn, m_roomCodeInput);
  METHODS(f, OnClick_Close, OnClick_RoomEnter);
}

void UIpopup_RoomCodeJoin::OnAwake() {
  m_cancelBtn->onClick.Add(this, &UIpopup_RoomCodeJoin::OnClick_Close);
  m_enterBtn->onClick.Add(this, &UIpopup_RoomCodeJoin::OnClick_RoomEnter);
}

void UIpopup_RoomCodeJoin::Init() {
  m_enterBtn->SetInteractable(false);
  m_roomCodeInput->SetText("");
}

void UIpopup_RoomCodeJoin::OnOpen() {
  Init();
  m_challengeRaid = QvUIManager::GetUIPopup<UIPopup_Challenge_Raid>();
  if (!m_challengeRaid)
    QvUIManager::OpenPopup<UIPopup_Notice>()->Set("Cmn_Pop_Text_Error", {this, [this] { ClosePopup(); }});
}

// Only emptiness is tested per frame; a badly formed code still enables the button and is turned
// down on the press.
void UIpopup_RoomCodeJoin::OnFrame() { m_enterBtn->SetInteractable(!m_roomCodeInput->GetText().empty()); }

bool UIpopup_RoomCodeJoin::CheckFormat() const { return CheckRoomCodeFormat(m_roomCodeInput->GetText()); }

// Missing user data counts as a refusal, so no join is tried without it.
bool UIpopup_RoomCodeJoin::CheckRaidCan() {
  const Ptr<FullUserData> me = UserDataManager::MyUserData();
  return me && me->CheckInventoryAffort(true, true, true, 0, 0) == eServerResult::OK_Success;
}

void UIpopup_RoomCodeJoin::OnClick_RoomEnter() {
  if (!CheckFormat()) {
    QvUIManager::OpenPopup<UIPopup_Notice>()->Set("Raid_Room_Information_Error", {this, [this] { ClosePopup(); }});
    return;
  }
  if (!CheckRaidCan()) {
    ClosePopup();
    return;
  }
  // The same callback is passed twice, so this popup closes whichever of the two the join calls.
  const Callback<> close{this, [this] { ClosePopup(); }};
  RaidLobbyRealtimeNetwork::CodeJoin(Object(), m_roomCodeInput->GetText(), false, {}, {}, close, close);
}
